#pragma once
// The mouse pointer of the X server moved and its first button pressed and released, as a
// person would (through the server's test extension).

namespace lmv::test {

bool fakePointerOpen();
void fakePointerMove(int x, int y);
void fakePointerButton(bool pressed);

} // namespace lmv::test
