#pragma once
// The openers of the options and backup screens, registered by the program at start-up.
void RegistrarPantallasAjustes();
