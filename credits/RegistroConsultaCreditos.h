#pragma once
// The credit query's opener by screen name and its receiver of the client picker.

void RegistrarConsultaCreditos();
