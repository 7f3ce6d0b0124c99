#pragma once
// The collection screen's opener and its receiver of the client picker, registered at start-up.

void RegistrarCobrosMasivos();
