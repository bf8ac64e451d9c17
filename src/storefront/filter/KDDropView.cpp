/*
 * A drop-down over a category list. A mask child fills the view and dims what lies beneath, and a
 * filter panel sits at the top, its height taken from the category count and capped at the view's
 * height. setCategorys sets that height, and showMenu opens or closes the view at once. A tap on
 * the mask runs tapAction, which folds the panel with an animation and hides the view when the
 * fold finishes. m_isSelected records whether the view is open, and resizes change the panel's
 * height only while it is.
 */
#include "ReaderMoxSDK/storefront/filter/KDDropView.h"

#include "ReaderMoxSDK/storefront/filter/KDFilterView.h"

#include "ReaderMoxSDK/platform/foundation/Log.h"
#include "ReaderMoxSDK/platform/ui/Animation.h"
#include "ReaderMoxSDK/platform/ui/TapGestureRecognizer.h"

namespace moxsdk {

KDDropView::KDDropView(const QRect& frame, std::function<void(int, int)> selectClosure, QWidget* parent)
    : QWidget(parent)
    , m_filterView(new KDFilterView(this))
    , m_selectClosure(std::move(selectClosure))
{
    setObjectName(QStringLiteral("KDDropView"));
    setGeometry(frame);
    // The mask is built at construction but stays hidden until showMenu.
    setMaskView();
    m_filterView->hide();
    // Starts closed, with a zero-height panel.
    m_filterView->setGeometry(0, 0, width(), 0);
}

void KDDropView::setMaskView()
{
    auto* mask = new QWidget(this);
    mask->setObjectName(QStringLiteral("maskViewSS"));
    mask->setGeometry(rect());
    // A translucent ground rather than a faded view: the panel above it
    // repaints on its own.
    mask->setAttribute(Qt::WA_StyledBackground);
    mask->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 0.45);"));
    mask->hide();
    auto* tap = new TapGestureRecognizer(mask);
    // Only taps the mask receives run tapAction.
    connect(tap, &TapGestureRecognizer::recognized, this, [this] { tapAction(); });
    m_maskViewSS = mask;
}

void KDDropView::setCategorys(const QList<BookListModel>& categorys)
{
    m_categorys = categorys;
    m_dropViewHeight = KDFilterView::panelHeight(categorys.size());
    MOX_PRINT(QStringLiteral(">>>> dropViewHeight = ") + QString::number(m_dropViewHeight));
    // An open panel takes the new height at once; a closed one gets it at the next showMenu.
    if (m_isSelected)
        m_filterView->setGeometry(0, 0, width(), openHeight());
}

int KDDropView::openHeight() const
{
    // The open height is capped at the view: a panel needing 400 in a 310-tall view gets 310.
    return std::min(m_dropViewHeight, height());
}

void KDDropView::showMenu(bool show)
{
    // A fold still running is stopped first, so it does not keep resizing the panel that this call
    // sets.
    if (m_fold)
        m_fold->stop();
    // The mask is held through a QPointer; if it has been deleted it is rebuilt here.
    if (!m_maskViewSS)
        setMaskView();
    m_maskViewSS->setParent(this);
    m_maskViewSS->setGeometry(rect());
    // Lowered beneath the panel so the panel stays on top of the dimming.
    m_maskViewSS->lower();
    // The mask is shown on both paths; the closing path hides it again at its end.
    m_maskViewSS->show();
    setHidden(!show);
    m_isSelected = show;
    if (show) {
        // Brings the drop-down above its siblings, over the list it covers.
        raise();
        // Sized before it shows, so the chips are laid out once, at full size.
        m_filterView->setGeometry(0, 0, width(), openHeight());
        m_filterView->show();
        m_filterView->raise();
        return;
    }
    m_filterView->hide();
    // The closed height is 1, not 0; tapAction treats 1 or less as already folded.
    m_filterView->setGeometry(0, 0, width(), 1);
    m_maskViewSS->hide();
}

void KDDropView::tapAction()
{
    if (m_maskViewSS)
        m_maskViewSS->hide();
    // An already folded panel has nothing to animate; only the mask was hidden above.
    if (m_filterView->height() <= 1)
        return;
    const int from = m_filterView->height();
    m_fold = Animation::start(
        this, kFoldMs,
        [this, from](qreal progress) {
            // Interpolates from the open height down to 1. For example, from 201 at progress 0.5
            // gives 201 − 200 × 0.5 = 101.
            m_filterView->setGeometry(0, 0, width(), std::max(1, qRound(from + (1 - from) * progress)));
        },
        [this](bool finished) {
            // A fold that did not finish leaves the view visible and m_isSelected unchanged.
            if (!finished)
                return;
            m_filterView->hide();
            if (m_maskViewSS)
                m_maskViewSS->hide();
            hide();
            // Only a completed fold marks the view closed.
            m_isSelected = false;
        });
}

void KDDropView::resizeEvent(QResizeEvent*)
{
    if (m_maskViewSS)
        m_maskViewSS->setGeometry(rect());
    if (m_isSelected)
        m_filterView->setGeometry(0, 0, width(), openHeight());
}

} // namespace moxsdk
