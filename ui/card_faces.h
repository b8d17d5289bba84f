#pragma once
// The table's card pictures are drawn on demand: a picture gets its face when it is first
// shown, and the rest are drawn ahead a few at a time in the idle moments after the
// window's first paint, so start-up does not wait for them and no input waits either.
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QTimer>
#include <functional>
#include <vector>

namespace vantrel {

class LazyPictures final : public QObject {
 public:
  using Draw = std::function<QPixmap(qreal devicePixelRatio)>;

  // Drawing ahead starts after the first paint of `surface`, and ends with it.
  explicit LazyPictures(QWidget* surface);

  // `picture` shows what `draw` gives from its first show on.
  void add(QLabel* picture, Draw draw);

  // The pictures were resized: those on show are drawn again now, the rest ahead or when
  // first shown, as at the start.
  void redrawAll();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    QLabel* picture;
    Draw draw;
    bool drawn = false;
  };
  void supply(Entry& entry);
  void drawAhead();

  QWidget* surface_;
  std::vector<Entry> entries_;
  std::size_t next_ = 0;
  QTimer ahead_;
};

}  // namespace vantrel
