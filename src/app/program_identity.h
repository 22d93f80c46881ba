#pragma once

// How the desktop knows the program: the window class "quarvel" (which a desktop entry names as its window
// class) and the program's icon on every window.
void SetProgramIdentity();
