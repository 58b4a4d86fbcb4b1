#include "../cpu.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace platform {
namespace {

class LinuxCpu final : public Cpu {
public:
    CpuidRegisters cpuid(std::uint32_t leaf, std::uint32_t subleaf) override
    {
        CpuidRegisters r;
#if defined(__x86_64__) || defined(__i386__)
        __cpuid_count(leaf, subleaf, r.eax, r.ebx, r.ecx, r.edx);
#else
        // Other processors have no such instruction: every leaf reads as zeros.
        (void)leaf;
        (void)subleaf;
#endif
        return r;
    }
};

} // namespace

std::shared_ptr<Cpu> DefaultBacking<Cpu>::create()
{
    return std::make_shared<LinuxCpu>();
}

} // namespace platform
