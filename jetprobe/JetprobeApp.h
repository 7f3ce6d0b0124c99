#pragma once
// The program: its profile, then the main dialog until it closes.

namespace jetprobe {

inline constexpr const char* kRegistryKey = "Morlane Technologies";

class CJetprobeApp {
public:
    bool InitInstance();   // false: the program ends with the dialog

    void SetRegistryKey(const char* company);
    void LoadStdProfileSettings(int maxRecentFiles);
};

} // namespace jetprobe
