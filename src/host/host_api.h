/* The host shell's functions, as the Blackbox executable exports them.
 *
 * Start reading here for anything the plugin asks of the shell. These are the
 * shell's binary interface: plain C names, cdecl, imported from the module
 * Blackbox.exe through the import library built from blackbox.def. The
 * signatures must stay exactly as they are, or the real shell will call into
 * a different stack layout than the one we compiled against.
 *
 * The stand-in host compiles the same declarations with HOST_API set to
 * __declspec(dllexport), so both sides are checked against one text.
 *
 * Dependencies: host/ is at the bottom with util/; it includes nothing of
 * the plugin, and every other subsystem may call it. host_messages.h has
 * the numbers of the messages the plugin and the shell exchange. Data
 * flows both ways through here: the style file comes in through the
 * configuration readers (schema/ reads it) and goes out through the writers
 * (style/ saves it); the host's messages come in to the shell, and the
 * status texts and requests go out from it.
 */
#ifndef VANTIGLAZE_HOST_API_H
#define VANTIGLAZE_HOST_API_H

#include <windows.h>

#ifndef HOST_API
#define HOST_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Opaque menu handles: only the host knows what they are. */
typedef struct Menu Menu;
typedef struct MenuItem MenuItem;

/* Configuration files: a key ends with its colon; the default is returned when
 * the key is missing. ReadString never returns NULL; its text stays valid only
 * until the next host call. */
HOST_API const char* __cdecl ReadString(const char* path, const char* key, const char* defaultText);
HOST_API int         __cdecl ReadInt(const char* path, const char* key, int defaultValue);
HOST_API bool        __cdecl ReadBool(const char* path, const char* key, bool defaultValue);
HOST_API COLORREF    __cdecl ReadColor(const char* path, const char* key, const char* defaultColorText);
HOST_API void        __cdecl WriteString(const char* path, const char* key, const char* value);
HOST_API void        __cdecl WriteInt(const char* path, const char* key, int value);
HOST_API void        __cdecl WriteBool(const char* path, const char* key, bool value);
HOST_API const char* __cdecl ConfigFileExists(const char* fileName, const char* folder);
HOST_API const char* __cdecl stylePath(const char* other);

/* Painting: the whole rectangle, texture codes 0-8 (8 solid), bevel style
 * 0 flat / 1 raised / 2 sunken, bevel position 1 or 2. */
HOST_API void __cdecl MakeGradient(HDC dc, RECT rect, int texture, COLORREF color, COLORREF colorTo,
                                   bool interlaced, int bevelStyle, int bevelPosition, int bevelWidth,
                                   COLORREF borderColor, int borderWidth);

/* Menus: built as a tree the host keeps; a chosen item's command comes back as
 * a broadcast, with an entered number or text appended after a blank.
 * MakeMenuNOP with MENU_SEPARATOR_TEXT draws a separator line. */
#define MENU_SEPARATOR_TEXT "-------"
HOST_API Menu*     __cdecl MakeMenu(const char* title);
HOST_API MenuItem* __cdecl MakeSubmenu(Menu* parent, Menu* child, const char* title);
HOST_API MenuItem* __cdecl MakeMenuItem(Menu* menu, const char* title, const char* command, bool marked);
HOST_API MenuItem* __cdecl MakeMenuItemInt(Menu* menu, const char* title, const char* command,
                                           int value, int minimum, int maximum);
HOST_API MenuItem* __cdecl MakeMenuItemString(Menu* menu, const char* title, const char* command,
                                              const char* text);
HOST_API MenuItem* __cdecl MakeMenuNOP(Menu* menu, const char* text);
HOST_API void      __cdecl ShowMenu(Menu* menu);
HOST_API void      __cdecl DelMenu(Menu* menu);

/* Window services. SnapWindowToEdge moves the proposed position in place
 * onto an edge that lies within distance pixels; flags say which edges. */
HOST_API HWND __cdecl GetBBWnd(void);
HOST_API void __cdecl MakeSticky(HWND window);
HOST_API void __cdecl RemoveSticky(HWND window);
HOST_API bool __cdecl SnapWindowToEdge(WINDOWPOS* proposed, LPARAM distance, UINT flags);

/* What the plugin passes to SnapWindowToEdge. */
enum SnapArguments {
    SNAP_DISTANCE = 10,       /* pixels from an edge at which a window snaps to it */
    SNAP_TO_SCREEN_EDGES = 1  /* flags: the edges of the screen's work area */
};

/* Task list: the host's top-level application windows. */
HOST_API int  __cdecl GetTaskListSize(void);
HOST_API HWND __cdecl GetTask(int index);

/* Text helpers. IsInString ignores case. BBTokenize fills `count` blank
 * separated tokens into 4096-byte buffers and the rest into `rest`. */
HOST_API bool  __cdecl IsInString(const char* text, const char* part);
HOST_API char* __cdecl Tokenize(const char* text, char* first, const char* delimiters);
HOST_API int   __cdecl BBTokenize(const char* text, char** buffers, DWORD count, char* rest);

#ifdef __cplusplus
}
#endif

#endif
