/* Real key and mouse states for tests that send the window's messages
 * themselves, through SendInput: what the plugin reads with
 * GetAsyncKeyState is then what a user's keyboard would give. Whole user
 * actions (clicks, drags, typing) replay through the host's host_replay.h.
 * Every test that presses something releases it again, also when it
 * fails: HeldKey lets go in its destructor, and releaseAllInput is for a
 * fixture's TearDown.
 *
 * Under Wine on X, a pointer motion (SetCursorPos, or a mouse move by
 * SendInput) that the thread has not yet taken back from the X server resets
 * the modifier keys to what X holds, which is none of the keys sent here.
 * So a key is pressed only after the pointer has settled (settlePointer),
 * and a test moves the pointer only while no key is held. */
#ifndef TESTS_REAL_INPUT_H
#define TESTS_REAL_INPUT_H

#include <windows.h>

#include <vector>

inline INPUT keyInput(WORD virtualKey, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

/* A button going down or up where the cursor is, without a motion. */
inline INPUT buttonInput(DWORD flags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

inline void sendInputs(std::vector<INPUT> inputs)
{
    if (!inputs.empty())
        SendInput((UINT)inputs.size(), inputs.data(), sizeof(INPUT));
}

inline bool keyIsDown(int virtualKey)
{
    return (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

/* Lets this thread take in what the X server reports of the pointer's last
 * motion, dispatching whatever is waiting. */
inline void settlePointer(void)
{
    MSG message;
    for (int round = 0; round < 2; round++) {
        while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (round == 0)
            Sleep(50);
    }
}

/* Holds a key for the life of the object; the pointer settles first. */
struct HeldKey {
    WORD key;
    explicit HeldKey(WORD virtualKey) : key(virtualKey)
    {
        settlePointer();
        sendInputs({keyInput(key, false)});
    }
    ~HeldKey() { sendInputs({keyInput(key, true)}); }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;
};

/* Takes the mouse messages waiting for this thread off its queue without
 * handling them: for a test that pressed a real button only for its state. */
inline void discardMouseMessages(void)
{
    MSG message;
    while (PeekMessageA(&message, NULL, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE) ||
           PeekMessageA(&message, NULL, WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK, PM_REMOVE))
        ;
}

/* Lets go of every modifier and mouse button a test may have pressed, and
 * of the capture, so that the next test starts with nothing held. */
inline void releaseAllInput(void)
{
    static const WORD keys[] = {VK_MENU, VK_LMENU, VK_RMENU, VK_CONTROL, VK_LCONTROL, VK_RCONTROL,
                                VK_SHIFT, VK_LSHIFT, VK_RSHIFT};
    std::vector<INPUT> inputs;
    for (WORD key : keys)
        if (keyIsDown(key))
            inputs.push_back(keyInput(key, true));
    if (keyIsDown(VK_LBUTTON))
        inputs.push_back(buttonInput(MOUSEEVENTF_LEFTUP));
    if (keyIsDown(VK_RBUTTON))
        inputs.push_back(buttonInput(MOUSEEVENTF_RIGHTUP));
    if (keyIsDown(VK_MBUTTON))
        inputs.push_back(buttonInput(MOUSEEVENTF_MIDDLEUP));
    sendInputs(inputs);
    ReleaseCapture();
}

#endif
