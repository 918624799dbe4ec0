#pragma once

#include <QApplication>
#include <memory>

// The process entry: starts the toolkit and the application over it.
class Program {
public:
    static int Main(int argc, char** argv);

    // The toolkit's application object, configured before anything is shown.
    static std::unique_ptr<QApplication> BuildApp(int& argc, char** argv);
};
