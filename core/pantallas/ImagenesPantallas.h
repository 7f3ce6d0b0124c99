#pragma once
// Pictures of the small screens, drawn in code like the others: the holiday and user registers'
// corner pictures and the statistics screen's sample chart.

#include <QPixmap>
#include <QSize>

QPixmap ImagenFeriados(QSize tam);
QPixmap ImagenUsuarios(QSize tam);
// A bar chart with no figures on it, marked as an example, so nobody reads it as the lender's data.
QPixmap GraficoDeEjemplo(QSize tam);
