#include "ui/control_look.h"

namespace vantrel::look {

void rescale(QWidget* root, Scale scale) {
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    const QVariant points = w->property(kPointsProperty);
    if (points.isValid()) {
      QFont font = w->font();
      font.setPointSizeF(scale.points(points.toReal()));
      w->setFont(font);
    }
    const QVariant twips = w->property(kTwipsProperty);
    if (twips.isValid()) w->setGeometry(scale.rect(twips.toRect()));
  }
}

}  // namespace vantrel::look
