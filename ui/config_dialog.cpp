/*
 * Builds and runs the modal setup dialog: four rule boxes, four player names, a game type and, for
 * the custom type, a list of deal blocks, all placed in twips from fixed tables. ask() fills the
 * controls through Form_Load and opens the dialog. OK checks the names and the deal list, composes
 * a schedule and hands a NewGame to the stored callback, which is cleared before it is called.
 * blocks_ follows the twos box and is what composeSchedule matches the list against. Escape does
 * nothing, and a close asked for by the window manager is ignored.
 */
#include "ui/config_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/desktop.h"
#include "ui/card_art.h"
#include "ui/control_look.h"

namespace vantrel {
namespace {

// Position and size in twips, handed unchanged to look::placeTwips.
struct Rect {
  int left, top, width, height;
};

// The client area; setFixedTwips gives the dialog exactly this size.
constexpr int kClientWidth = 6525;
constexpr int kClientHeight = 5460;
// Counted in letters as a reader sees them, not in UTF-16 units; NameLength enforces it.
constexpr int kMaxNameLength = 8;
// The option boxes from the top.
constexpr std::size_t kOrosDoble = 0;
constexpr std::size_t kUsarDoses = 1;
constexpr std::size_t kDeMenosDoble = 2;
constexpr std::size_t kFalloTriunfo = 3;
// The cmdJugada index whose block also ticks the double-for-oros box.
constexpr int kOrosBlock = 5;
// Used as an optJuego_ index, so GameType values must match the option buttons 0..3.
constexpr int kCustomType = static_cast<int>(GameType::Personalizada);

constexpr Rect kFraOpciones{120, 120, 3015, 1935};
constexpr std::array<const char*, 4> kOptionCaptions{
    "Cuando pinta oros puntua doble.", "Usar los doses.", "Hacerse de menos puntua doble.",
    "En los fallos obligatorio tirar triunfo."};
constexpr std::array<Rect, 4> kChkOpciones{
    {{180, 360, 2655, 255}, {180, 720, 2655, 255}, {180, 1080, 2655, 255}, {180, 1440, 2775, 255}}};

// Rows top to bottom hold the seats in the order of play from the human: 1, 4, 3, 2.
constexpr Rect kFraNombres{3240, 120, 3135, 1935};
struct NameRow {
  const char* caption;
  int labelWidth;
  // For example, the second row, "Contrario1:", edits txtNombre_[3], the name of seat 4.
  int box;  // txtNombre index = seat - 1
};
constexpr std::array<NameRow, 4> kNameRows{{{"Jugador:", 735, 0},
                                            {"Contrario1:", 855, 3},
                                            {"Contrario2:", 855, 2},
                                            {"Contrario3:", 855, 1}}};
constexpr std::array<int, 4> kRowTops{360, 720, 1080, 1440};
constexpr int kNameLabelLeft = 360;
constexpr int kNameLabelHeight = 255;
// The top is not used: each box takes its row's top from kRowTops.
constexpr Rect kNameBox{1560, 0, 975, 285};

constexpr Rect kFraJugadas{120, 2160, 6255, 2415};
// Indexed by GameType; the fourth option sits above the other three, at 480.
constexpr std::array<Rect, 4> kOptJuego{
    {{300, 840, 1335, 255}, {300, 1200, 1335, 255}, {300, 1560, 1095, 255}, {300, 480, 1935, 255}}};
// The tool tips of the game types and of the blocks (cmdJugada 0..7).
constexpr std::array<const char*, 4> kGameTypeToolTips{"Subir, Todas, Bajar, Subastada.",
                                                       "Subir, Todas, Oros, Bajar, Libre.",
                                                       "Subir, Ciega, Nula, Bajar.", ""};
constexpr std::array<const char*, 8> kBlockToolTips{"4 rondas de 1 carta y se va subiendo.",
                                                    "Se va bajando y al final 4 rondas de 1 carta.",
                                                    "Se reparten todas. Con triunfo.",
                                                    "Se pide sin ver el triunfo.",
                                                    "Se pide sin ver el triunfo.",
                                                    "Se reparten todas y pinta Oros.",
                                                    "Todos se piden 0 bazas.",
                                                    "No hay triunfos."};
constexpr Rect kLstJugadas{2400, 300, 1275, 1860};
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 375;
// The two columns of block buttons; the two delete buttons reuse them on their own row.
constexpr int kLeftColumn = 3840;
constexpr int kRightColumn = 4920;
// cmdJugada by index: {left, top}.
constexpr std::array<std::array<int, 2>, 8> kCmdJugada{{{kLeftColumn, 300},
                                                        {kRightColumn, 300},
                                                        {kLeftColumn, 660},
                                                        {kRightColumn, 1020},
                                                        {kRightColumn, 1380},
                                                        {kRightColumn, 660},
                                                        {kLeftColumn, 1380},
                                                        {kLeftColumn, 1020}}};
// The block buttons row by row, left before right, as the tab key visits them.
constexpr std::array<int, 8> kCmdJugadaTabOrder{0, 1, 2, 5, 7, 3, 6, 4};
// Below the lowest block row, which ends at 1380 + 375 = 1755.
constexpr int kBorrarTop = 1800;
constexpr Rect kCmdOk{4740, 4680, 1575, 615};

void place(QWidget* w, const Rect& r) {
  look::placeTwips(w, r.left, r.top, r.width, r.height);
}

// Where a caption would be clipped, that control takes a narrower font.
void fitCaption(QWidget* w, const QString& caption) {
  const QStyle* style = w->style();
  // The width the control spends on anything but its text: indicator and gap for boxes and radios,
  // margin and frame on both sides for buttons, and none for labels.
  int overhead = 0;
  if (qobject_cast<QCheckBox*>(w)) {
    overhead = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
  } else if (qobject_cast<QRadioButton*>(w)) {
    overhead = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
  } else if (qobject_cast<QPushButton*>(w)) {
    overhead = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
                    style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w));
  }
  // A font is set only when fittedFont changed it, so a caption that fits keeps the dialog's font.
  const QFont fitted = look::fittedFont(w->font(), caption, w->width() - overhead);
  if (fitted != w->font()) look::setDesignedFont(w, fitted);
}

// The first `count` letters as a reader sees them (grapheme clusters: a letter with its
// accents, a joined emoji), never part of one; `letters` gets how many the text has.
QString firstLetters(const QString& text, int count, int* letters = nullptr) {
  // Each toNextBoundary steps over one grapheme, so the n-th boundary ends the n-th letter.
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  qsizetype end = 0;
  int seen = 0;
  while (finder.toNextBoundary() != -1) {
    // end stops moving after `count` letters while seen goes on counting: "José" with count 2
    // gives "Jo" and 4 letters.
    if (seen < count) end = finder.position();
    ++seen;
  }
  if (letters) *letters = seen;
  return text.left(end);
}

// The name limit counts letters. The box's own limit counts UTF-16 units, which would
// count an accented or joined letter several times or cut it apart, so that limit only
// stops what could not be read back whole and this one does the counting: like the box's
// own, it refuses a letter typed into a full name and cuts what is added at the end.
class NameLength final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    int letters = 0;
    const QString cut = firstLetters(input, kMaxNameLength, &letters);
    if (letters <= kMaxNameLength) return Acceptable;
    // The caret not at the end means a letter went inside the name, and the whole edit is refused.
    // At the end, the excess is cut: typing "s" after "Fernanda" leaves "Fernanda", caret 8.
    if (pos != input.size()) return Invalid;
    input = cut;
    pos = static_cast<int>(input.size());
    return Acceptable;
  }
};

QGroupBox* makeFrame(QWidget* parent, const char* name, const char* caption, const Rect& r) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  frame->setObjectName(QString::fromLatin1(name));
  place(frame, r);
  return frame;
}

}  // namespace

frmConfig::frmConfig(Desktop& desktop, QWidget* parent) : QDialog(parent), desktop_(desktop) {
  // A customized title bar with only the title hint shows no close or other title-bar buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QStringLiteral("Configuración"));
  setObjectName(QStringLiteral("frmConfig"));
  setModal(true);
  look::setDesignedFont(this, look::plainFont());
  look::setFixedTwips(this, kClientWidth, kClientHeight);
  setWindowIcon(CardArt::programIcon());
  buildControls();
  // An initial table before any settings are read; Form_Load replaces it from the twos box.
  blocks_ = blockStrings(false);
}

void frmConfig::buildControls() {
  QGroupBox* fraOpciones = makeFrame(this, "fraOpciones", "Opciones de juego:", kFraOpciones);
  for (int i = 0; i < 4; ++i) {
    auto* box = new QCheckBox(QString::fromUtf8(kOptionCaptions[i]), fraOpciones);
    box->setObjectName(QStringLiteral("chkOpciones%1").arg(i));
    place(box, kChkOpciones[i]);
    // Every box recomputes blocks_, although only the twos box changes what blockStrings is given.
    connect(box, &QCheckBox::toggled, this, [this] { chkOpciones_Click(); });
    chkOpciones_[i] = box;
  }

  QGroupBox* fraNombres = makeFrame(this, "fraNombres", "Nombres (max. 8 letras):", kFraNombres);
  for (int row = 0; row < 4; ++row) {
    const NameRow& r = kNameRows[row];
    QLabel* label = look::makeLabel(fraNombres, QStringLiteral("lblNombre%1").arg(row),
                                    kNameLabelLeft, kRowTops[row], r.labelWidth, kNameLabelHeight);
    label->setText(QString::fromUtf8(r.caption));
    auto* box = new QLineEdit(fraNombres);
    // Object names follow the seat index, not the row on screen.
    box->setObjectName(QStringLiteral("txtNombre%1").arg(r.box));
    // The settings' length limit in UTF-16 units; NameLength does the letter count.
    box->setMaxLength(static_cast<int>(kMaxSettingLength));
    box->setValidator(new NameLength(box));
    place(box, {kNameBox.left, kRowTops[row], kNameBox.width, kNameBox.height});
    // Named by its own label, not by the frame's title that all four would share.
    label->setBuddy(box);
    txtNombre_[r.box] = box;
  }

  QGroupBox* fraJugadas = makeFrame(this, "fraJugadas", "Tipo de partida:", kFraJugadas);
  for (int i = 0; i < 4; ++i) {
    const auto type = static_cast<GameType>(i);
    auto* option = new QRadioButton(look::text(gameTypeCaption(type)), fraJugadas);
    option->setObjectName(QStringLiteral("optJuego%1").arg(i));
    option->setToolTip(QString::fromUtf8(kGameTypeToolTips[i]));
    place(option, kOptJuego[i]);
    // The button being turned off also sends toggled(false); only the one turned on acts.
    connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) optJuego_Click(i);
    });
    optJuego_[i] = option;
  }

  lstJugadas_ = new QListWidget(fraJugadas);
  lstJugadas_->setObjectName(QStringLiteral("lstJugadas"));
  place(lstJugadas_, kLstJugadas);

  for (int i = 0; i < 8; ++i) {
    auto* button = new QPushButton(look::text(kBlockButtons[i].caption), fraJugadas);
    button->setObjectName(QStringLiteral("cmdJugada%1").arg(i));
    button->setToolTip(QString::fromUtf8(kBlockToolTips[i]));
    place(button, {kCmdJugada[i][0], kCmdJugada[i][1], kButtonWidth, kButtonHeight});
    // The list takes the button's caption, so list entries are these captions.
    connect(button, &QPushButton::clicked, this, [this, i] { cmdJugada_Click(i); });
    cmdJugada_[i] = button;
  }
  cmdBorrarUltima_ = new QPushButton(QStringLiteral("Borrar última"), fraJugadas);
  cmdBorrarUltima_->setObjectName(QStringLiteral("cmdBorrarUltima"));
  place(cmdBorrarUltima_, {kLeftColumn, kBorrarTop, kButtonWidth, kButtonHeight});
  connect(cmdBorrarUltima_, &QPushButton::clicked, this, [this] { cmdBorrarUltima_Click(); });
  cmdBorrarTodas_ = new QPushButton(QStringLiteral("Borrar todas"), fraJugadas);
  cmdBorrarTodas_->setObjectName(QStringLiteral("cmdBorrarTodas"));
  place(cmdBorrarTodas_, {kRightColumn, kBorrarTop, kButtonWidth, kButtonHeight});
  connect(cmdBorrarTodas_, &QPushButton::clicked, this, [this] { cmdBorrarTodas_Click(); });

  cmdOk_ = new QPushButton(QStringLiteral("OK"), this);
  cmdOk_->setObjectName(QStringLiteral("cmdOk"));
  cmdOk_->setDefault(true);
  place(cmdOk_, kCmdOk);
  connect(cmdOk_, &QPushButton::clicked, this, [this] { cmdOk_Click(); });

  // Run after every control has its size and caption, since the fitted font depends on both.
  for (QAbstractButton* b : findChildren<QAbstractButton*>()) fitCaption(b, b->text());
  for (QLabel* l : findChildren<QLabel*>()) fitCaption(l, l->text());

  // OK first, then the rule boxes, the names in row order, the game types in index order, the
  // delete buttons, the blocks row by row, and the list last.
  std::vector<QWidget*> order{cmdOk_};
  order.insert(order.end(), chkOpciones_.begin(), chkOpciones_.end());
  for (const NameRow& r : kNameRows) order.push_back(txtNombre_[r.box]);
  order.insert(order.end(), optJuego_.begin(), optJuego_.end());
  order.push_back(cmdBorrarUltima_);
  order.push_back(cmdBorrarTodas_);
  for (const int i : kCmdJugadaTabOrder) order.push_back(cmdJugada_[i]);
  order.push_back(lstJugadas_);
  for (std::size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
}

void frmConfig::ask(const SettingsValues& current,
                    std::function<void(std::optional<NewGame>)> answered) {
  // Kept until OK; cmdOk_Click takes it out before calling it.
  answered_ = std::move(answered);
  Form_Load(current);
  look::followOwner(this);
  look::centreOnOwner(this);
  // open() shows the dialog window-modally and returns at once; the answer arrives later through
  // answered_.
  open();
  // Given after open() so that OK, the default button, has focus on a visible dialog.
  cmdOk_->setFocus();
}

// Escape calls reject(); doing nothing keeps the dialog open and leaves answered_ uncalled.
void frmConfig::reject() {}

void frmConfig::closeEvent(QCloseEvent* event) {
  // The title bar offers no close box, but a window manager may still ask.
  if (event->spontaneous()) {
    event->ignore();
    return;
  }
  // A close asked for by the program itself goes through.
  QDialog::closeEvent(event);
}

// Opening only ever ticks a box, never clears one: the boxes keep what OK last saw.
void frmConfig::Form_Load(const SettingsValues& current) {
  // Cleared first so that a custom list from a previous opening does not remain.
  lstJugadas_->clear();
  const RuleOptions& options = current.options;
  const std::array<bool, 4> ticked{options.orosDoble, options.usarDoses, options.deMenosDoble,
                                   options.falloTriunfo};
  for (std::size_t i = 0; i < 4; ++i) {
    if (ticked[i]) chkOpciones_[i]->setChecked(true);
    // A hand-edited name may be longer than the box allows.
    txtNombre_[i]->setText(firstLetters(look::text(current.names[i]), kMaxNameLength));
  }
  const int type = static_cast<int>(current.gameType);
  // The type's steps run even when it is selected already, to refill the list.
  if (optJuego_[type]->isChecked()) {
    // setChecked on a button that is already on sends no toggled, so the steps are called
    // directly.
    optJuego_Click(type);
  } else {
    // Turning it on emits toggled(true), which reaches optJuego_Click through its connection.
    optJuego_[type]->setChecked(true);
  }
  // Filled after the type's steps, which clear the list; blank saved entries are skipped.
  if (type == kCustomType) {
    for (const std::string& entry : current.customDeals) {
      if (!entry.empty()) lstJugadas_->addItem(QString::fromStdString(entry));
    }
  }
  // Set here as well, since a box that was already ticked sent no toggled.
  blocks_ = blockStrings(chkOpciones_[kUsarDoses]->isChecked());
}

void frmConfig::chkOpciones_Click() {
  blocks_ = blockStrings(chkOpciones_[kUsarDoses]->isChecked());
}

void frmConfig::optJuego_Click(int index) {
  lstJugadas_->clear();
  const auto type = static_cast<GameType>(index);
  if (type == GameType::Personalizada) {
    // The custom list keeps the normal base colour, and a ready-made type's list takes the button
    // colour.
    setListBackground(QPalette::Base);
    return;
  }
  for (const std::string& block : gameTypeBlocks(type)) {
    lstJugadas_->addItem(QString::fromStdString(block));
  }
  setListBackground(QPalette::Button);
  // Pensemos ticks oros-double; moving to another type leaves that box ticked.
  if (type == GameType::Pensemos) chkOpciones_[kOrosDoble]->setChecked(true);
}

void frmConfig::cmdJugada_Click(int index) {
  // kCustomEntries caps the custom list; a full list gets only the warning.
  if (lstJugadas_->count() >= static_cast<int>(kCustomEntries)) {
    warn(QStringLiteral("Ya no se pueden añadir mas jugadas."));
  } else {
    lstJugadas_->addItem(cmdJugada_[index]->text());
    // Added before the type switch, which clears the list when it comes from a ready-made type.
    if (index == kOrosBlock) chkOpciones_[kOrosDoble]->setChecked(true);
    // Coming from a ready-made type, its selection empties the list, this block too.
    optJuego_[kCustomType]->setChecked(true);
  }
  // Focus goes back to OK after every list button, so Enter confirms.
  cmdOk_->setFocus();
}

void frmConfig::cmdBorrarUltima_Click() {
  // takeItem hands the item over and delete frees it; on an empty list nothing happens.
  if (lstJugadas_->count() > 0) delete lstJugadas_->takeItem(lstJugadas_->count() - 1);
  cmdOk_->setFocus();
}

void frmConfig::cmdBorrarTodas_Click() {
  lstJugadas_->clear();
  cmdOk_->setFocus();
}

void frmConfig::cmdOk_Click() {
  for (QLineEdit* box : txtNombre_) {
    // The trimmed name is written back, so only-space names count as empty and the saved name has
    // no outer spaces.
    box->setText(box->text().trimmed());
    // Boxes are checked in seat order; the first empty one gets the focus and OK is abandoned.
    if (box->text().isEmpty()) {
      warn(QStringLiteral("Falta el nombre."));
      box->setFocus();
      return;
    }
  }
  NewGame chosen;
  SettingsValues& settings = chosen.settings;
  for (std::size_t i = 0; i < 4; ++i) settings.names[i] = txtNombre_[i]->text().toStdString();

  settings.gameType = selectedGameType();
  std::vector<std::string> blocks;
  if (settings.gameType == GameType::Personalizada) {
    // Capped so that customDeals is only indexed below kCustomEntries; chosen is fresh, so slots
    // past the list keep their defaults.
    const int entries = std::min(lstJugadas_->count(), static_cast<int>(kCustomEntries));
    for (int i = 0; i < entries; ++i) {
      blocks.push_back(lstJugadas_->item(i)->text().toStdString());
      settings.customDeals[static_cast<std::size_t>(i)] = blocks.back();
    }
  }
  // A list whose entries match no block (a hand-edited file) is refused like an empty
  // one: a game without deals cannot start.
  const std::optional<Schedule> schedule = composeSchedule(settings.gameType, blocks, blocks_);
  if (!schedule) {
    warn(QStringLiteral("No hay ninguna jugada seleccionada."));
    return;
  }

  // Same order as in Form_Load: oros double, twos, doubled for going under, trump on a void.
  settings.options = {chkOpciones_[kOrosDoble]->isChecked(), chkOpciones_[kUsarDoses]->isChecked(),
                      chkOpciones_[kDeMenosDoble]->isChecked(),
                      chkOpciones_[kFalloTriunfo]->isChecked()};

  GameSetup& setup = chosen.setup;
  // The dialog works by seat index 0..3; the setup is keyed by Seat through seatIndex.
  for (const Seat seat : kAllSeats) setup.names[seat] = settings.names[seatIndex(seat)];
  setup.schedule = *schedule;
  setup.options = settings.options;
  // The game type's index stands as mintPartida.
  setup.mintPartida = static_cast<int>(settings.gameType);
  // Closed before answering, so the callback sees the dialog already accepted.
  accept();
  // Taken first: the answer may open the dialog again.
  if (auto answered = std::exchange(answered_, nullptr)) answered(std::move(chosen));
}

GameType frmConfig::selectedGameType() const {
  for (std::size_t i = 0; i < optJuego_.size(); ++i) {
    if (optJuego_[i]->isChecked()) return static_cast<GameType>(i);
  }
  // Reached only when no type option is on.
  return GameType::Estandar;
}

void frmConfig::setListBackground(QPalette::ColorRole systemColour) {
  QPalette pal = lstJugadas_->palette();
  // The list's Base role takes the colour of the given role from the dialog's own palette.
  pal.setColor(QPalette::Base, palette().color(systemColour));
  lstJugadas_->setPalette(pal);
}

void frmConfig::warn(const QString& text) {
  // Opened over this dialog with a warning icon and an empty last argument.
  desktop_.openMessage(this, text, Desktop::Icon::Warning, {});
}

}  // namespace vantrel
