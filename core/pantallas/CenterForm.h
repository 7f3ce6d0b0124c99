#pragma once
// Window centring as the old runtime measured it: by the outer size, a child window's top at a tenth.

class QWidget;

void CenterForm(QWidget* ventana);
