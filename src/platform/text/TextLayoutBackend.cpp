#include "TextLayoutBackend.h"

#include "QtTextBackend.h"

std::shared_ptr<const TextLayoutBackend> TextLayoutBackend::standard()
{
    static const auto backend = std::make_shared<const QtTextBackend>();
    return backend;
}
