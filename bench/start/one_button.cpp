// The smallest Windows program with a window and one button, built exactly as labyrinth.exe is:
// what starting any GUI program under the same conditions costs, to compare Labyrinth's start
// with.

#include <windows.h>

namespace {

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"OneButton";
    RegisterClassW(&windowClass);

    HWND window = CreateWindowExW(0, L"OneButton", L"One Button", WS_OVERLAPPEDWINDOW, 259, 71, 530,
                                  633, nullptr, nullptr, instance, nullptr);
    CreateWindowExW(0, L"BUTTON", L"Labyrinth Erzeugen", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 8,
                    520, 240, 28, window, nullptr, instance, nullptr);
    ShowWindow(window, show);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
