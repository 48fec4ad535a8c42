// The resources wex.exe and wexcli.exe carry, read back through the system's own calls: the version
// resource the about box matches and Explorer shows, the manifest's DPI awareness and the icon at
// the sizes Windows shows. The window's are linked into this test as into the program; wexcli.exe
// is read from the build, where it lies in app/ beside this test's tests/.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

std::wstring OwnPath() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

std::wstring WexcliPath() {
    const std::wstring own = OwnPath();
    return own.substr(0, own.find_last_of(L"\\/")) + L"\\..\\app\\wexcli.exe";
}

struct Program {
    const char* name;
    std::wstring path;
    const wchar_t* originalName;
};

std::vector<Program> Programs() { return {{"wex", OwnPath(), L"wex.exe"}, {"wexcli", WexcliPath(), L"wexcli.exe"}}; }

// The module whose resources are read; the running program for its own.
class Resources {
public:
    explicit Resources(const std::wstring& path)
        : module_(path == OwnPath() ? GetModuleHandleW(nullptr)
                                    : LoadLibraryExW(path.c_str(), nullptr,
                                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)),
          own_(path == OwnPath()) {}
    ~Resources() {
        if (module_ && !own_) FreeLibrary(module_);
    }
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    HMODULE Module() const { return module_; }
    std::string Bytes(HRSRC found) const {
        return {static_cast<const char*>(LockResource(LoadResource(module_, found))), SizeofResource(module_, found)};
    }

private:
    HMODULE module_;
    bool own_;
};

std::string Version(DWORD high, DWORD low) {
    return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." + std::to_string(HIWORD(low)) + "." +
           std::to_string(LOWORD(low));
}

std::wstring StringValue(std::vector<char>& info, const wchar_t* name) {
    wchar_t* text = nullptr;
    UINT size = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&text), &size)) return L"(none)";
    return text;
}

TEST(WindowsResources, TheVersionIsTheOneTheAboutBoxShows) {
    for (const Program& program : Programs()) {
        SCOPED_TRACE(program.name);
        DWORD ignored = 0;
        std::vector<char> info(GetFileVersionInfoSizeW(program.path.c_str(), &ignored));
        ASSERT_FALSE(info.empty());
        ASSERT_TRUE(GetFileVersionInfoW(program.path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT size = 0;
        ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &size));
        EXPECT_EQ(Version(fixed->dwFileVersionMS, fixed->dwFileVersionLS), WEX_VERSION);
        EXPECT_EQ(Version(fixed->dwProductVersionMS, fixed->dwProductVersionLS), WEX_VERSION);
        EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
        const std::wstring expected(WEX_VERSION, WEX_VERSION + sizeof(WEX_VERSION) - 1);
        EXPECT_EQ(StringValue(info, L"FileVersion"), expected);
        EXPECT_EQ(StringValue(info, L"OriginalFilename"), program.originalName);
    }
}

TEST(WindowsResources, TheManifestAsksForPerMonitorAwareness) {
    for (const Program& program : Programs()) {
        SCOPED_TRACE(program.name);
        const Resources resources(program.path);
        ASSERT_NE(resources.Module(), nullptr);
        HRSRC found = FindResourceW(resources.Module(), MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
        ASSERT_NE(found, nullptr);
        const std::string manifest = resources.Bytes(found);
        EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos) << manifest;
        EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos) << manifest;
        EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos) << manifest;
    }
}

TEST(WindowsResources, TheIconHoldsEverySizeWindowsShows) {
    for (const Program& program : Programs()) {
        SCOPED_TRACE(program.name);
        const Resources resources(program.path);
        ASSERT_NE(resources.Module(), nullptr);
        HRSRC group = FindResourceW(resources.Module(), L"IDI_ICON1", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
        ASSERT_NE(group, nullptr);
        std::string directory = resources.Bytes(group);
        for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
            const int id = LookupIconIdFromDirectoryEx(reinterpret_cast<PBYTE>(directory.data()), TRUE, size, size,
                                                       LR_DEFAULTCOLOR);
            HRSRC image = FindResourceW(resources.Module(), MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3));  // RT_ICON
            ASSERT_NE(image, nullptr) << size;
            std::string bits = resources.Bytes(image);
            // At the image's own size: the nearest image, stretched, would pass for a missing one.
            HICON icon = CreateIconFromResourceEx(reinterpret_cast<PBYTE>(bits.data()), static_cast<DWORD>(bits.size()),
                                                  TRUE, 0x00030000, 0, 0, LR_DEFAULTCOLOR);
            ASSERT_NE(icon, nullptr) << size;
            ICONINFO iconInfo{};
            ASSERT_TRUE(GetIconInfo(icon, &iconInfo));
            BITMAP bitmap{};
            GetObjectW(iconInfo.hbmColor, sizeof bitmap, &bitmap);
            EXPECT_EQ(bitmap.bmWidth, size) << "no image of " << size << " pixels";
            DeleteObject(iconInfo.hbmColor);
            DeleteObject(iconInfo.hbmMask);
            DestroyIcon(icon);
        }
    }
}

}  // namespace
