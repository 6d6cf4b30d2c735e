/* The plugin's export and import tables, read from the loaded module as the
 * shell's loader sees them: what the shell can call, and what the DLL needs
 * on a machine that has nothing but Windows and the shell. */
#include <gtest/gtest.h>

#include <windows.h>

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The two vectors run in parallel: functions[i] and bound[i] describe the same import.
// importedModules fills them in one loop, and the host import test pairs them by index, so an
// entry added to one needs its partner in the other.
struct ImportedModule {
    std::string name;
    std::vector<std::string> functions; /* "#N" for an import by ordinal */
    std::vector<void*> bound;           /* the addresses the loader put in */
};

// Module names compare without regard to case in these tests. The cast to unsigned char matters
// because tolower is undefined for negative values other than EOF.
std::string lower(std::string text)
{
    for (char& c : text)
        c = (char)tolower((unsigned char)c);
    return text;
}

// An HMODULE is the address the image is mapped at, so the headers are read straight from memory.
// NULL comes back when either signature does not match.
const IMAGE_NT_HEADERS* ntHeaders(HMODULE module)
{
    const BYTE* base = (const BYTE*)module;
    const IMAGE_DOS_HEADER* dos = (const IMAGE_DOS_HEADER*)base;
    if (dos->e_magic != IMAGE_DOS_SIGNATURE)
        return NULL;
    const IMAGE_NT_HEADERS* nt = (const IMAGE_NT_HEADERS*)(base + dos->e_lfanew);
    return nt->Signature == IMAGE_NT_SIGNATURE ? nt : NULL;
}

// Dereferences ntHeaders without a check; the fixture's SetUp asserts that it is not NULL before a
// test body runs.
const IMAGE_DATA_DIRECTORY& directory(HMODULE module, int entry)
{
    return ntHeaders(module)->OptionalHeader.DataDirectory[entry];
}

// Table entries hold offsets from the image base. The loader has already laid out the sections, so
// adding the base is enough and no file offset has to be worked out.
template <typename T> const T* at(HMODULE module, DWORD rva)
{
    return (const T*)((const BYTE*)module + rva);
}

// Returns the names in table order and, through functionCount, the size of the address table. That
// size also covers exports without a name: four names with a count of 5 would give away an extra
// slot reachable by ordinal only.
std::vector<std::string> exportedNames(HMODULE module, DWORD* functionCount)
{
    std::vector<std::string> names;
    const IMAGE_DATA_DIRECTORY& entry = directory(module, IMAGE_DIRECTORY_ENTRY_EXPORT);
    *functionCount = 0;
    if (entry.VirtualAddress == 0)
        return names;
    const IMAGE_EXPORT_DIRECTORY* exports = at<IMAGE_EXPORT_DIRECTORY>(module, entry.VirtualAddress);
    const DWORD* nameRvas = at<DWORD>(module, exports->AddressOfNames);
    for (DWORD i = 0; i < exports->NumberOfNames; i++)
        names.push_back(at<char>(module, nameRvas[i]));
    *functionCount = exports->NumberOfFunctions;
    return names;
}

// Walks the descriptors up to the terminating one, whose Name is 0. A module with no import
// directory gives an empty list.
std::vector<ImportedModule> importedModules(HMODULE module)
{
    std::vector<ImportedModule> modules;
    const IMAGE_DATA_DIRECTORY& entry = directory(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
    if (entry.VirtualAddress == 0)
        return modules;
    for (const IMAGE_IMPORT_DESCRIPTOR* import = at<IMAGE_IMPORT_DESCRIPTOR>(module, entry.VirtualAddress);
         import->Name != 0; import++) {
        ImportedModule imported;
        imported.name = at<char>(module, import->Name);
        /* The name table stays as linked; the address table is what the loader bound. */
        DWORD names = import->OriginalFirstThunk ? import->OriginalFirstThunk : import->FirstThunk;
        const IMAGE_THUNK_DATA* thunk = at<IMAGE_THUNK_DATA>(module, names);
        const IMAGE_THUNK_DATA* bound = at<IMAGE_THUNK_DATA>(module, import->FirstThunk);
        // Both tables advance together, but only the name table is tested for the end, since the
        // other holds addresses by now.
        for (; thunk->u1.AddressOfData != 0; thunk++, bound++) {
            // Has to be tested first: an ordinal import has no name record, so its value must not
            // be followed as an offset. Ordinal 17 is listed as "#17".
            if (IMAGE_SNAP_BY_ORDINAL(thunk->u1.Ordinal))
                imported.functions.push_back("#" + std::to_string(IMAGE_ORDINAL(thunk->u1.Ordinal)));
            else
                imported.functions.push_back(
                    (const char*)at<IMAGE_IMPORT_BY_NAME>(module, (DWORD)thunk->u1.AddressOfData)->Name);
            imported.bound.push_back((void*)bound->u1.Function);
        }
        modules.push_back(imported);
    }
    return modules;
}

/* The host's exports as our declaration of them lists them. */
std::vector<std::string> hostFunctionNames(void)
{
    std::vector<std::string> names;
    FILE* file = fopen(SOURCE_DIR "/src/host/blackbox.def", "r");
    // An unreadable file gives an empty list, which the caller's assertion on the number of names
    // turns into a failure.
    if (file == NULL)
        return names;
    char line[256];
    bool inExports = false;
    while (fgets(line, sizeof line, file)) {
        std::string word = line;
        // On a blank line find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
        // line is erased and later skipped as empty.
        word.erase(word.find_last_not_of(" \t\r\n") + 1);
        word.erase(0, word.find_first_not_of(" \t"));
        // Lines before this keyword are not names. After it, each line that is neither blank nor a
        // ';' comment is taken whole.
        if (word == "EXPORTS")
            inExports = true;
        else if (inExports && !word.empty() && word[0] != ';')
            names.push_back(word);
    }
    fclose(file);
    return names;
}

bool isSystemModule(const std::string& name)
{
    static const char* const systemModules[] = {
        "kernel32.dll", "user32.dll", "gdi32.dll", "shell32.dll", "comdlg32.dll", "msvcrt.dll", "advapi32.dll",
    };
    std::string lowered = lower(name);
    for (const char* system : systemModules)
        if (lowered == system)
            return true;
    // 11 is the length of the prefix. The C runtime's "api-ms-win-crt-" modules pass here too;
    // OneCRuntimeAndNoFileOpenedThroughIt is what rejects them.
    return lowered.compare(0, 11, "api-ms-win-") == 0;
}

struct PluginTables : ::testing::Test {
    HMODULE module = NULL;
    void SetUp() override
    {
        module = LoadLibraryA(PLUGIN_DLL_PATH);
        ASSERT_NE(nullptr, module) << PLUGIN_DLL_PATH << " error " << GetLastError();
        ASSERT_NE(nullptr, ntHeaders(module));
    }
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp, when module may still be NULL.
        if (module)
            FreeLibrary(module);
    }
};

TEST_F(PluginTables, ExportsExactlyTheFourEntryPoints)
{
    DWORD functionCount = 0;
    std::vector<std::string> names = exportedNames(module, &functionCount);
    // The comparison below depends on order, so the names are sorted to match the expected list.
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"beginPlugin", "beginPluginEx", "endPlugin", "pluginInfo"}), names);
    EXPECT_EQ(4u, functionCount) << "no exports by ordinal only";
}

TEST_F(PluginTables, HostImportsAreAmongTheHostFunctionsAndBindToThisProgram)
{
    std::vector<std::string> hostFunctions = hostFunctionNames();
    ASSERT_EQ(27u, hostFunctions.size()) << "blackbox.def read from " SOURCE_DIR;
    std::set<std::string> known(hostFunctions.begin(), hostFunctions.end());
    // NULL asks for the running executable, which plays the host here: the plugin's host imports
    // must resolve to its exports.
    HMODULE self = GetModuleHandleA(NULL);
    for (const std::string& name : hostFunctions)
        EXPECT_NE(nullptr, (void*)GetProcAddress(self, name.c_str())) << "the host does not export " << name;

    int hostModules = 0;
    for (const ImportedModule& imported : importedModules(module)) {
        // Found in any case first, so that a different spelling fails the exact comparison below
        // instead of being passed over.
        if (lower(imported.name) != "blackbox.exe")
            continue;
        hostModules++;
        EXPECT_EQ("Blackbox.exe", imported.name) << "the shell's file name, as written";
        for (size_t i = 0; i < imported.functions.size(); i++) {
            const std::string& name = imported.functions[i];
            EXPECT_TRUE(known.count(name)) << "not a host function: " << name;
            // Equal addresses show that the loader used this process's own exports and not a
            // second copy of the host.
            EXPECT_EQ((void*)GetProcAddress(self, name.c_str()), imported.bound[i])
                << name << " is bound elsewhere than to the running Blackbox.exe";
        }
    }
    // Also fails at 0, when the loop above would have checked nothing.
    EXPECT_EQ(1, hostModules) << "the plugin imports from Blackbox.exe once";
}

TEST_F(PluginTables, OtherImportsAreWindowsSystemModulesOnly)
{
    static const char* const runtimePrefixes[] = {"libgcc", "libstdc++", "libwinpthread"};
    std::vector<ImportedModule> modules = importedModules(module);
    ASSERT_FALSE(modules.empty());
    for (const ImportedModule& imported : modules) {
        std::string lowered = lower(imported.name);
        // A result of 0 means the name starts with the prefix, as "libgcc_s_seh-1.dll" does with
        // "libgcc". Such a name would fail isSystemModule as well; this check gives the clearer
        // message.
        for (const char* prefix : runtimePrefixes) {
            EXPECT_NE(0, lowered.compare(0, strlen(prefix), prefix)) << "needs a mingw runtime: " << imported.name;
        }
        if (lowered != "blackbox.exe") {
            EXPECT_TRUE(isSystemModule(imported.name)) << "not a Windows system module: " << imported.name;
        }
    }
}

/* The PNG encoder writes into a file the plugin opens with the Windows API:
 * no runtime DLL comes with it, and no file function of the one C runtime
 * every Windows has. */
TEST_F(PluginTables, OneCRuntimeAndNoFileOpenedThroughIt)
{
    // Prefixes, so "msvcr" covers both msvcrt.dll and numbered ones such as msvcr120.dll.
    static const char* const runtimeNames[] = {"msvcr", "ucrtbase", "vcruntime", "api-ms-win-crt-"};
    static const char* const fileOpeners[] = {"fopen", "_wfopen", "fopen_s", "_wfopen_s", "freopen", "_wfreopen",
                                              "_fdopen", "_wfdopen", "_open", "_wopen", "_sopen", "_wsopen", "_fsopen"};
    std::vector<std::string> runtimes;
    for (const ImportedModule& imported : importedModules(module)) {
        std::string lowered = lower(imported.name);
        for (const char* runtime : runtimeNames)
            if (lowered.compare(0, strlen(runtime), runtime) == 0)
                runtimes.push_back(lowered);
        // Looks through the imports of each module, not just the runtimes, so an opener is caught
        // wherever it comes from.
        for (const std::string& function : imported.functions)
            for (const char* opener : fileOpeners)
                EXPECT_NE(opener, function) << "imported from " << imported.name;
    }
    // Comparing the whole list rejects a second runtime as well as a missing or different one.
    EXPECT_EQ(std::vector<std::string>{"msvcrt.dll"}, runtimes);
}

} // namespace
