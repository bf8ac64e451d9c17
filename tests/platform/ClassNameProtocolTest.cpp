#include "ReaderMoxSDK/platform/foundation/ClassNameProtocol.h"
#include "ReaderMoxSDK/platform/ui/ClassRegistry.h"
#include "ReaderMoxSDK/platform/ui/list/ReusableViewPool.h"

#include <gtest/gtest.h>

#include <memory>

namespace moxsdk {

namespace Shelf {

class ShelfCell : public ReusableView {
    Q_OBJECT
};

class RankCell : public ReusableView {
    Q_OBJECT
};

// No Q_OBJECT: its meta-object, and so its name, is ReusableView's.
class PlainCell : public ReusableView { };

} // namespace Shelf

namespace {

template <class T>
concept Nameable = requires { ClassNameProtocol::className<T>(); };
template <class T>
concept RegistrableByName = requires(const QString& name) { ClassRegistry::registerClass<T>(name); };
template <class T>
concept RegistrableForReuse = requires(ReusableViewPool& pool) { pool.registerClass<T>(); };

// A cell without Q_OBJECT of its own would pass under its base's name, so two
// of them would share one reuse identifier and be dequeued for each other:
// naming or registering one does not compile.
static_assert(!Nameable<Shelf::PlainCell>);
static_assert(!RegistrableByName<Shelf::PlainCell>);
static_assert(!RegistrableForReuse<Shelf::PlainCell>);
static_assert(Nameable<Shelf::ShelfCell> && RegistrableByName<Shelf::ShelfCell> && RegistrableForReuse<Shelf::ShelfCell>);

} // namespace

TEST(ClassNameProtocol, NameWithoutNamespaceForClassAndInstance)
{
    EXPECT_EQ(ClassNameProtocol::className<QObject>(), QStringLiteral("QObject"));
    EXPECT_EQ(ClassNameProtocol::className<Shelf::ShelfCell>(), QStringLiteral("ShelfCell"));
    const Shelf::ShelfCell cell;
    EXPECT_EQ(ClassNameProtocol::className(cell), QStringLiteral("ShelfCell"));
    const QObject& asBase = cell;
    EXPECT_EQ(ClassNameProtocol::className(asBase), QStringLiteral("ShelfCell")) << "the runtime class";
    EXPECT_EQ(classReuseIdentifier<Shelf::ShelfCell>(), QStringLiteral("ShelfCell"));
}

TEST(ClassNameProtocol, EachCellClassIsDequeuedUnderItsOwnIdentifier)
{
    QWidget host;
    ReusableViewPool pool(&host);
    pool.registerClass<Shelf::ShelfCell>();
    pool.registerClass<Shelf::RankCell>();
    EXPECT_NE(classReuseIdentifier<Shelf::ShelfCell>(), classReuseIdentifier<Shelf::RankCell>());
    const std::unique_ptr<ReusableView> rank(pool.dequeue(classReuseIdentifier<Shelf::RankCell>()));
    const std::unique_ptr<ReusableView> shelf(pool.dequeue(classReuseIdentifier<Shelf::ShelfCell>()));
    EXPECT_NE(qobject_cast<Shelf::RankCell*>(rank.get()), nullptr);
    EXPECT_NE(qobject_cast<Shelf::ShelfCell*>(shelf.get()), nullptr);
}

} // namespace moxsdk

#include "ClassNameProtocolTest.moc"
