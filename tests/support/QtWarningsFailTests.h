#pragma once

#include <QtGlobal>

// A Qt warning on stderr is a fault: a child made for a parent of another
// thread, a painter fighting another for one device. Once installed, every
// warning, critical or fatal message of the toolkit fails the test that is
// running (or, outside a test, the run), and is still printed as before.
namespace QtWarningsFailTests {

void Install();
void Uninstall();

}  // namespace QtWarningsFailTests
