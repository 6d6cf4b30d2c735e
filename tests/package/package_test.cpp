/* The release zip as a user of the shell gets it (tools/package.sh made it
 * from the plugins this build's tests ran, and unzip unpacked it, before
 * this program starts):
 * what is in it, that its DLLs are those very plugins, built for the two
 * shells and carrying the version resource, that the readme is one Notepad
 * shows and that it names every command, and that the 32-bit plugin, taken
 * out of the zip, runs in the stand-in host. */
#include <gtest/gtest.h>
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host_process.h"
#include "png_picture.h"
#include "test_files.h"
#include "zip_archive.h"

namespace {

const std::string version = PRODUCT_VERSION;

/* "4.0.1" as the resource writes it: four parts, the missing ones 0. */
std::vector<unsigned> versionParts(void)
{
    std::vector<unsigned> parts;
    size_t start = 0;
    while (start <= version.size()) {
        size_t dot = version.find('.', start);
        parts.push_back((unsigned)std::stoul(version.substr(start, dot - start)));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    parts.resize(4, 0);
    return parts;
}

std::string fourPartVersion(void)
{
    std::vector<unsigned> parts = versionParts();
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]) + "." +
           std::to_string(parts[3]);
}

std::string zipPath(void)
{
    return std::string(RELEASE_ZIP_FOLDER) + "/vantiglaze-" + version + ".zip";
}

std::string fileBytes(const std::string& path)
{
    std::string bytes;
    return readFileBytes(path, &bytes) ? bytes : "(no file " + path + ")";
}

/* The two plugins, each as the zip has it and as its build made it. */
struct PackagedDll {
    const char* entry;
    const char* built;  /* the DLL this build's tests ran */
    unsigned machine;   /* IMAGE_FILE_MACHINE_... */
};

const PackagedDll packagedDlls[] = {
    {"Vantiglaze/x86/vantiglaze.dll", PLUGIN_DLL_PATH, IMAGE_FILE_MACHINE_I386},
    {"Vantiglaze/x64/vantiglaze.dll", X64_PLUGIN_DLL_PATH, IMAGE_FILE_MACHINE_AMD64},
};

/* The zip's table of contents, read once, and the folder the fixture
 * unpacked it into with unzip, as a user unpacks it. */
class ReleaseZip : public ::testing::Test {
protected:
    static std::vector<ZipEntry> entries;
    static std::string problem;
    static std::string unpacked; /* the folder, a Windows path ending in a backslash */

    static void SetUpTestSuite()
    {
        readZipDirectory(zipPath(), &entries, &problem);
        char full[MAX_PATH];
        GetFullPathNameA(RELEASE_ZIP_FOLDER "/unpacked/", sizeof full, full, NULL);
        unpacked = full;
    }
    void SetUp() override { ASSERT_EQ("", problem) << zipPath(); }

    static std::string windowsPath(std::string name)
    {
        for (char& c : name)
            if (c == '/')
                c = '\\';
        return name;
    }
    /* An entry's bytes as unpacked. */
    static std::string contents(const std::string& name) { return fileBytes(unpacked + windowsPath(name)); }
};

std::vector<ZipEntry> ReleaseZip::entries;
std::string ReleaseZip::problem;
std::string ReleaseZip::unpacked;

/* The machine and the DLL flag of a PE file's header; 0 when it is none. */
unsigned machineOf(const std::string& bytes, bool* isDll)
{
    *isDll = false;
    if (bytes.size() < 0x40 || bytes.compare(0, 2, "MZ") != 0)
        return 0;
    size_t pe = (unsigned char)bytes[0x3c] | (unsigned char)bytes[0x3d] << 8 | (unsigned char)bytes[0x3e] << 16;
    if (pe + 24 > bytes.size() || bytes.compare(pe, 4, std::string("PE\0\0", 4)) != 0)
        return 0;
    unsigned characteristics = (unsigned char)bytes[pe + 22] | (unsigned char)bytes[pe + 23] << 8;
    *isDll = (characteristics & IMAGE_FILE_DLL) != 0;
    return (unsigned char)bytes[pe + 4] | (unsigned char)bytes[pe + 5] << 8;
}

/* The version resource as Windows reads it from the file. */
struct VersionResource {
    bool found;
    VS_FIXEDFILEINFO fixed;
    std::string language; /* "040904b0": the first translation, as the string table is named */
    std::vector<char> data;

    std::string text(const char* name) const
    {
        char* value = NULL;
        UINT length = 0;
        std::string query = "\\StringFileInfo\\" + language + "\\" + name;
        if (!VerQueryValueA(data.data(), query.c_str(), (void**)&value, &length) || value == NULL)
            return "(no " + std::string(name) + ")";
        return std::string(value, strnlen(value, length));
    }
};

VersionResource readVersionResource(const std::string& path)
{
    VersionResource resource = {false, {}, "", {}};
    DWORD unused = 0;
    DWORD size = GetFileVersionInfoSizeA(path.c_str(), &unused);
    if (size == 0)
        return resource;
    resource.data.resize(size);
    if (!GetFileVersionInfoA(path.c_str(), 0, size, resource.data.data()))
        return resource;
    VS_FIXEDFILEINFO* fixed = NULL;
    WORD* translation = NULL;
    UINT length = 0;
    if (!VerQueryValueA(resource.data.data(), "\\", (void**)&fixed, &length) || length < sizeof *fixed)
        return resource;
    resource.fixed = *fixed;
    if (VerQueryValueA(resource.data.data(), "\\VarFileInfo\\Translation", (void**)&translation, &length) &&
        length >= 4) {
        char language[16];
        snprintf(language, sizeof language, "%04x%04x", translation[0], translation[1]);
        resource.language = language;
    }
    resource.found = true;
    return resource;
}

/* The command words of README.md's table of broadcast commands. */
std::vector<std::string> readmeCommandWords(void)
{
    std::vector<std::string> words;
    std::string readme = fileBytes(sourceTreePath("README.md"));
    size_t section = readme.find("\n## Broadcast commands");
    size_t end = readme.find("\n## ", section + 1);
    for (size_t at = readme.find("\n| `", section); at < end; at = readme.find("\n| `", at + 1)) {
        size_t close = readme.find('`', at + 4);
        words.push_back(readme.substr(at + 4, close - at - 4));
    }
    return words;
}

} // namespace

TEST_F(ReleaseZip, HoldsThePluginForEachShellTheReadmeAndTheStyles)
{
    std::vector<std::string> names;
    for (const ZipEntry& each : entries)
        names.push_back(each.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{
                  "Vantiglaze/", "Vantiglaze/readme.txt", "Vantiglaze/styles/",
                  "Vantiglaze/styles/dusk_appearance.style", "Vantiglaze/styles/dusk_classic.style",
                  "Vantiglaze/styles/restyle_dusk.script", "Vantiglaze/x64/", "Vantiglaze/x64/vantiglaze.dll",
                  "Vantiglaze/x86/", "Vantiglaze/x86/vantiglaze.dll"}),
              names);
    for (const ZipEntry& each : entries) {
        if (each.name.back() == '/')
            continue;
        std::string bytes = contents(each.name);
        EXPECT_EQ(each.size, bytes.size()) << each.name;
        EXPECT_EQ(each.crc, zipCrc32(bytes)) << each.name;
        EXPECT_EQ(8u, each.method) << each.name << " is deflated";
    }
    for (const PackagedDll& dll : packagedDlls)
        EXPECT_TRUE(contents(dll.entry) == fileBytes(dll.built)) << dll.entry << " is not the DLL the tests ran, "
                                                                 << dll.built;
    for (const char* style : {"dusk_appearance.style", "dusk_classic.style", "restyle_dusk.script"})
        EXPECT_EQ(fileBytes(sampleStylePath(style)), contents(std::string("Vantiglaze/styles/") + style)) << style;
}

TEST_F(ReleaseZip, EachPluginIsADllForItsShell)
{
    for (const PackagedDll& dll : packagedDlls) {
        bool isDll = false;
        EXPECT_EQ(dll.machine, machineOf(contents(dll.entry), &isDll)) << dll.entry;
        EXPECT_TRUE(isDll) << dll.entry;
    }
}

TEST_F(ReleaseZip, EachPluginCarriesTheVersionResource)
{
    std::vector<unsigned> parts = versionParts();
    for (const PackagedDll& dll : packagedDlls) {
        SCOPED_TRACE(dll.entry);
        VersionResource resource = readVersionResource(unpacked + windowsPath(dll.entry));
        ASSERT_TRUE(resource.found);
        EXPECT_EQ(0xFEEF04BDu, resource.fixed.dwSignature);
        EXPECT_EQ(parts[0] << 16 | parts[1], resource.fixed.dwFileVersionMS);
        EXPECT_EQ(parts[2] << 16 | parts[3], resource.fixed.dwFileVersionLS);
        EXPECT_EQ(resource.fixed.dwFileVersionMS, resource.fixed.dwProductVersionMS);
        EXPECT_EQ(resource.fixed.dwFileVersionLS, resource.fixed.dwProductVersionLS);
        EXPECT_EQ((DWORD)VFT_DLL, resource.fixed.dwFileType);
        EXPECT_EQ(fourPartVersion(), resource.text("FileVersion"));
        EXPECT_EQ(fourPartVersion(), resource.text("ProductVersion"));
        EXPECT_EQ("Vantiglaze", resource.text("ProductName"));
        EXPECT_EQ("vantiglaze.dll", resource.text("OriginalFilename"));
        std::string description = resource.text("FileDescription");
        EXPECT_FALSE(description.empty() || description[0] == '(') << description;
        EXPECT_EQ(std::string::npos, description.find_first_of("\r\n")) << "one line: " << description;
    }
}

TEST_F(ReleaseZip, TheReadmeIsForNotepadAndNamesEveryCommand)
{
    std::string readme = contents("Vantiglaze/readme.txt");
    for (size_t i = 0; i < readme.size(); i++) {
        bool lineEnd = readme[i] == '\n' && i > 0 && readme[i - 1] == '\r';
        bool carriageReturn = readme[i] == '\r' && i + 1 < readme.size() && readme[i + 1] == '\n';
        if ((readme[i] == '\n' && !lineEnd) || (readme[i] == '\r' && !carriageReturn)) {
            ADD_FAILURE() << "a line end other than CR LF at byte " << i;
            break;
        }
    }
    EXPECT_EQ(0u, readme.find("Vantiglaze " + version + "\r\n")) << "named with the version first";
    EXPECT_EQ(std::string::npos, readme.find('@' + std::string("PROJECT_VERSION@")));
    for (const char* needed : {"plugins.rc", "x86\\vantiglaze.dll", "x64\\vantiglaze.dll", "Snapshot to PNG"})
        EXPECT_NE(std::string::npos, readme.find(needed)) << needed;
    std::vector<std::string> words = readmeCommandWords();
    ASSERT_GE(words.size(), 20u) << "README.md's table of commands";
    for (const std::string& word : words)
        EXPECT_NE(std::string::npos, readme.find("@Vantiglaze " + word)) << "the readme lacks " << word;
}

/* As a user installs it: the 32-bit plugin out of the zip, started by the
 * stand-in host on the sample style out of the zip; its About box tells
 * the version, and its snapshot is what the host's screenshot shows. */
TEST_F(ReleaseZip, TheUnpackedPluginRunsInTheStandInHost)
{
    std::string plugin = unpacked + "Vantiglaze\\x86\\vantiglaze.dll";
    std::string snapshot = unpacked + "snapshot.png", screenshot = unpacked + "screenshot.png";
    HostRun run = runHost(unpacked, {"--plugin", plugin, "--style", unpacked + "Vantiglaze\\styles\\dusk_classic.style",
                                     "--config-folder", unpacked, "--command", "@Vantiglaze About", "--command",
                                     "@Vantiglaze Snapshot " + snapshot, "--screenshot", screenshot, "--answer",
                                     "ok"});
    ASSERT_EQ(0u, run.exitCode) << run.out << run.err;
    EXPECT_NE(std::string::npos, run.out.find("box: About this plugin...: Vantiglaze " + version + "   \\n"))
        << run.out;
    EXPECT_NE(std::string::npos, run.out.find("status: Vantiglaze -> Snapshot written to " + snapshot)) << run.out;
    Picture shot = {{}, 0, 0}, shown = {{}, 0, 0};
    ASSERT_TRUE(decodePng(snapshot, &shot));
    ASSERT_TRUE(decodePng(screenshot, &shown));
    EXPECT_EQ(shown.width, shot.width);
    EXPECT_EQ(shown.height, shot.height);
    EXPECT_TRUE(shown.rgba == shot.rgba) << "the snapshot is the window as shown";
    EXPECT_TRUE(GetFileAttributesA((unpacked + "Vantiglaze\\x86\\vantiglaze.rc").c_str()) != INVALID_FILE_ATTRIBUTES)
        << "its settings file beside the DLL";
}
