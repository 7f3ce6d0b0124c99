#pragma once
// The process's own memory as the kernel counts it, in MB: "VmRSS:" (resident now) or "VmHWM:" (its peak).

double MemoriaMb(const char* clave);
