/*
 * Keeps a factory and a stack of hidden views for each reuse identifier. dequeue pops the latest
 * recycled view that is still alive before calling the factory, and recycle pushes views back.
 * Entries are QPointers, so a view deleted elsewhere leaves a null entry that dequeue drops.
 */
#include "ReaderMoxSDK/platform/ui/list/ReusableViewPool.h"

namespace moxsdk {

ReusableViewPool::ReusableViewPool(QWidget* host)
    : m_host(host)
{
}

void ReusableViewPool::registerClass(const QString& identifier, Factory factory)
{
    // A null factory is ignored, keeping any earlier one for the identifier.
    if (factory)
        m_factories.insert(identifier, std::move(factory));
}

void ReusableViewPool::registerClassName(const QString& className)
{
    registerClass(className, [className] { return ClassRegistry::create<ReusableView>(className); });
}

ReusableView* ReusableViewPool::dequeue(const QString& identifier)
{
    auto& free = m_free[identifier];
    while (!free.isEmpty()) {
        ReusableView* view = free.takeLast();
        if (!view)
            continue;
        view->prepareForReuse();
        return view;
    }
    const auto factory = m_factories.constFind(identifier);
    if (factory == m_factories.constEnd())
        return nullptr;
    ReusableView* view = (*factory)();
    if (!view)
        return nullptr;
    // Only views the factory makes are counted; reused ones are not.
    ++m_createdCount;
    view->setReuseIdentifier(identifier);
    view->setParent(m_host);
    return view;
}

void ReusableViewPool::recycle(ReusableView* view)
{
    if (!view)
        return;
    if (!m_factories.contains(view->reuseIdentifier())) {
        view->deleteLater();
        return;
    }
    view->hide();
    view->setSelected(false);
    m_free[view->reuseIdentifier()].append(view);
}

} // namespace moxsdk
