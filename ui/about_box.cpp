/*
 * Builds the About dialog as a fixed-size black panel with a logo, a credit line and two link
 * labels, all placed in twips and converted to pixels. The dialog filters its labels' mouse
 * events. Moving over a link underlines that link alone, and a left click on a link opens it
 * through Desktop. A click on the logo or on the bare dialog closes the box, as does a key that
 * types something. openModal() shows a box that deletes itself and calls back once it is finished.
 */
#include "ui/about_box.h"

#include <QBitmap>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <array>
#include <string_view>

#include "platform/desktop.h"
#include "ui/card_art.h"
#include "ui/control_look.h"
#include "ui/maker_addresses.h"
#include "ui/twips.h"

namespace vantrel {
namespace {

// Our pointing hand: 'X' black, '.' white, anything else transparent. The finger sits in
// the top-left corner because that corner is the hot spot.
constexpr std::array<std::string_view, 21> kHand{
    " XX",
    "X..X",
    "X..X",
    "X..X",
    "X..X",
    "X..XXX",
    "X..X..XXX",
    "X..X..X..XX",
    "X..X..X..X.X",
    "X..X..X..X..X",
    "X............X",
    "X............X",
    "X............X",
    "X............X",
    " X..........X",
    " X.........X",
    "  X........X",
    "  X.......X",
    "  X.......X",
    "  X.......X",
    "  XXXXXXXXX",
};

// Draws kHand into a 32x32 cursor: a pixel is set in the mask when it is 'X' or '.', and in the
// shape only for 'X'; with Qt's bitmap cursors this makes 'X' black, '.' white and every other
// pixel clear.
QCursor HandCursor() {
  QImage shape(32, 32, QImage::Format_MonoLSB);
  QImage mask(32, 32, QImage::Format_MonoLSB);
  // Index 1 must be black: that is what QBitmap reads as a set bit.
  for (QImage* image : {&shape, &mask}) {
    image->setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // Everything starts at 0, so pixels outside the drawing stay clear.
    image->fill(0);
  }
  for (int y = 0; y < static_cast<int>(kHand.size()); ++y) {
    const std::string_view row = kHand[y];
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      if (row[x] != 'X' && row[x] != '.') continue;
      mask.setPixel(x, y, 1);
      shape.setPixel(x, y, row[x] == 'X' ? 1 : 0);
    }
  }
  return QCursor(QBitmap::fromImage(shape), QBitmap::fromImage(mask), 0, 0);
}

QLabel* WhiteLabel(QWidget* parent, const QString& text, const QFont& font, QRect twipsRect) {
  auto* label = new QLabel(text, parent);
  // Plain text keeps the addresses and the credit from being read as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  // The rectangle is given in twips.
  label->setGeometry(pxRect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
  return label;
}

// Only a left-button release inside the widget counts, so pressing and dragging off cancels the
// click.
bool IsLeftClick(QEvent* event, const QWidget* widget) {
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  return mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
}

}  // namespace

AboutBox::AboutBox(Desktop& desktop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint),
      desktop_(desktop) {
  setWindowTitle(QString());
  setFixedSize(pxSize(kClientTwips.width(), kClientTwips.height()));
  // Tracking lets moves without a held button reach mouseMoveEvent, which clears the underlines.
  setMouseTracking(true);

  imgLogo_ = new QLabel(this);
  imgLogo_->setPixmap(CardArt::logo(devicePixelRatioF()));
  imgLogo_->setGeometry(pxRect(90, 60, 1995, 1980));

  lblCredit_ = WhiteLabel(this, QStringLiteral("Vantrel 2.2\nPocha para cuatro jugadores"),
                          look::plainFont(), {2400, 120, 2430, 420});
  lblCredit_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

  // Our addresses are longer than the designed 1785-twip labels, so the links run on to
  // the end of the credit line's rule rather than cutting the text off.
  const QFont linkFont = look::boldFont(9);
  lblMail_ = WhiteLabel(this, kMakerMail, linkFont, {2460, 720, 2370, 210});
  // Both links end at 2460 + 2370 = 4830 twips, where the rule drawn in paintEvent ends.
  lblURL_ = WhiteLabel(this, kMakerWeb, linkFont, {2460, 1035, 2370, 210});

  const QCursor hand = HandCursor();
  for (QLabel* link : {lblMail_, lblURL_}) link->setCursor(hand);
  // Labels would handle their own mouse events; filtering them here lets the dialog see moves and
  // clicks over each one.
  for (QLabel* label : {imgLogo_, lblCredit_, lblMail_, lblURL_}) {
    label->setMouseTracking(true);
    label->installEventFilter(this);
  }
}

void AboutBox::openModal(Desktop& desktop, QWidget* parent, std::function<void()> closed) {
  auto* box = new AboutBox(desktop, parent);
  // The box deletes itself once closed, so no caller needs to keep a pointer to it.
  box->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)] {
    if (closed) closed();
  });
  // open() shows the box window-modal and returns at once; `closed` runs from the finished signal.
  box->open();
}

void AboutBox::setUnderlined(QLabel* label, bool underlined) {
  QFont font = label->font();
  font.setUnderline(underlined);
  label->setFont(font);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  QLabel* label = qobject_cast<QLabel*>(watched);
  // Events of other objects go on to the base filter.
  if (!label || label->parent() != this) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove:
      // The logo and the credit line leave the underlines as they are.
      if (label == lblMail_ || label == lblURL_) {
        setUnderlined(lblMail_, label == lblMail_);
        setUnderlined(lblURL_, label == lblURL_);
      }
      // Returning true keeps the event from the label, so a move over a label never reaches
      // mouseMoveEvent and the underline stays.
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // Presses are swallowed; only the release acts.
      return true;
    case QEvent::MouseButtonRelease:
      if (IsLeftClick(event, label)) {
        if (label == lblMail_) {
          desktop_.openUrl(QStringLiteral("mailto:") + lblMail_->text());
        } else if (label == lblURL_) {
          desktop_.openUrl(QStringLiteral("http://") + lblURL_->text());
        } else if (label == imgLogo_) {
          accept();
        }
      }
      return true;
    default:
      return QDialog::eventFilter(watched, event);
  }
}

void AboutBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The rectangle starts above and to the left of the client area and runs past it, so the whole
  // box is black.
  painter.fillRect(pxRect(-105, -150, 5175, 2295), Qt::black);
  painter.setPen(Qt::white);
  // A vertical rule between logo and text, then the credit line's rule out to the right.
  painter.drawLine(px(2280), px(120), px(2280), px(1890));
  painter.drawLine(px(2280), px(570), px(4830), px(570));
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
  // Any key that types something closes the box; arrows, shifts and the like do not.
  const bool typesCharacter = !event->text().isEmpty() || event->key() == Qt::Key_Escape ||
                              event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Escape accepts here instead of rejecting, which QDialog's own handler would do.
  if (typesCharacter) accept();
  // Accepted either way, so no key goes on to the parent.
  event->accept();
}

void AboutBox::mouseMoveEvent(QMouseEvent* event) {
  // Over the bare dialog, neither link is underlined.
  setUnderlined(lblMail_, false);
  setUnderlined(lblURL_, false);
  event->accept();
}

void AboutBox::mouseReleaseEvent(QMouseEvent* event) {
  // A left click anywhere off the labels closes the box.
  if (IsLeftClick(event, this)) accept();
  event->accept();
}

}  // namespace vantrel
