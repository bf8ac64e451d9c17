#include "RGSentinel.h"

int32_t RGSentinel::value() const
{
    return m_value.load(std::memory_order_acquire);
}

int32_t RGSentinel::increase()
{
    return m_value.fetch_add(1, std::memory_order_acq_rel) + 1;
}
