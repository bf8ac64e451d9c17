#include "foundation/ClassNameProtocol.h"
#include "ui/list/ReusableViewPool.h"

#include <gtest/gtest.h>

namespace Shelf {

class ShelfCell : public ReusableView {
    Q_OBJECT
};

} // namespace Shelf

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

#include "ClassNameProtocolTest.moc"
