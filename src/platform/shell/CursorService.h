#pragma once

// The mouse pointer over the whole program: the hourglass while a long routine works, the
// default arrow otherwise. Without a GUI application it only remembers the state.
enum class Pointer { Default, Hourglass };

class CursorService {
public:
    static void set(Pointer pointer);
    static Pointer current();
};
