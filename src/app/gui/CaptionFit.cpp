#include "app/gui/CaptionFit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

namespace {
constexpr const char* kReadout = "strakeonReadout";
constexpr int kSmallest = 9;

// The text's drawn extent at the font, which may pass its advance by a pixel.
int Needs(const QLabel* label, const QFont& font) {
    return QFontMetrics(font).boundingRect(QRect(0, 0, 1 << 20, 1 << 20), int(label->alignment()), label->text()).width();
}

QFont Fitted(const QLabel* label, QFont font) {
    while (font.pixelSize() > kSmallest && Needs(label, font) > label->contentsRect().width())
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}
}  // namespace

void CaptionFit::MarkReadout(QLabel* label) { label->setProperty(kReadout, true); }

bool CaptionFit::IsReadout(const QLabel* label) { return label->property(kReadout).toBool(); }

void CaptionFit::Fit(QLabel* label) {
    if (IsReadout(label) || label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText) return;
    // Fitted before, it is fitted again from the size it was given.
    if (auto* fit = label->findChild<CaptionFit*>(QString(), Qt::FindDirectChildrenOnly)) {
        fit->FitText(label);
        return;
    }
    // A label that fits keeps its font and is not watched.
    if (Fitted(label, label->font()) == label->font()) return;
    (new CaptionFit(label, label->font()))->FitText(label);
}

CaptionFit::CaptionFit(QLabel* label, const QFont& given) : QObject(label), given_(given) {
    label->installEventFilter(this);
}

void CaptionFit::FitText(QLabel* label) {
    fitted_ = label->text();
    fitting_ = true;
    label->setFont(Fitted(label, given_));
    fitting_ = false;
}

bool CaptionFit::eventFilter(QObject* watched, QEvent* event) {
    auto* label = static_cast<QLabel*>(watched);
    if (event->type() == QEvent::Paint) {
        // The label's text has no change signal; a new one is seen where it is drawn.
        if (label->text() != fitted_) FitText(label);
    } else if (event->type() == QEvent::FontChange && !fitting_) {
        // The window sized the label itself: its size stands.
        label->removeEventFilter(this);
        deleteLater();
    }
    return false;
}
