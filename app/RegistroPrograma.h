#pragma once
// Everything the program registers at start-up: the report layouts, every screen's opener and the
// client picker's receivers. Called once by main() and by the tests that drive the whole program.
void RegistrarPrograma();
