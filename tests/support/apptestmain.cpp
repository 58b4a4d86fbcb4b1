#include "tests/support/apptestmain.h"

#include "app/quorvanapp.h"
#include "core/commandlineinterface.h"

namespace testgroup {
int runWithApp(int &argc, char **argv, const std::vector<const char *> &options, const std::function<int()> &test)
{
    std::vector<const char *> line{argv[0]};
    line.insert(line.end(), options.begin(), options.end());
    CommandLineInterface cli(static_cast<int>(line.size()), line.data());
    QuorvanApp app(argc, argv, &cli);
    QuorvanApp::setInstance(&app);
    const int result = test();
    QuorvanApp::setInstance(nullptr);
    return result;
}
} // namespace testgroup
