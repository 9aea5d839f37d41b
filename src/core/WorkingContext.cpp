#include "core/WorkingContext.h"

#include "platform/db/Database.h"

WorkingContext::WorkingContext() = default;
WorkingContext::~WorkingContext() = default;

namespace {
std::unique_ptr<WorkingContext>& tekOrnek()
{
    static std::unique_ptr<WorkingContext> ornek = std::make_unique<WorkingContext>();
    return ornek;
}
} // namespace

WorkingContext& ctx()
{
    return *tekOrnek();
}

void ctxSifirla()
{
    tekOrnek() = std::make_unique<WorkingContext>();
}
