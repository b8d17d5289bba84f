/*
 * Builds the how-to-play page as one HTML string in memory from a fixed table of styled Spanish
 * paragraphs, then hands the finished text to ReplaceFile in a single call. WriteHelpPage writes
 * the head and a centred 500-wide table, passes each paragraph through WriteHelpParagraph with
 * flags taken from its style, and closes the tags in reverse order. Every line, whether paragraph
 * or markup, ends in CR LF. HelpPagePath is the one place the file name is formed, so the name
 * written and the path reported to the caller agree.
 */
#include "help/help_page.h"

#include <array>
#include <sstream>

#include "platform/safe_file.h"

namespace vantrel {
namespace {

// How a paragraph is marked. Heading is bold and underlined, Section is bold only, and Plain and
// ShortBreak carry no markup. ShortBreak alone ends in one <br> instead of two, so the next
// paragraph follows without a blank line.
enum class Style { Heading, Section, Plain, ShortBreak };

// A style plus a view of a string literal, so the whole table lives in static storage and can be
// constexpr.
struct Paragraph {
  Style style;
  std::string_view text;
};

// clang-format off
constexpr std::array<Paragraph, 39> kParagraphs{{
    {Style::Heading, "Ayuda para el Vantrel"},
    {Style::Plain, "La Pocha es un juego de cartas muy extendido, por lo que tiene montones de variantes. He intentado introducir las opciones necesarias para que se pueda jugar con diferentes reglas. Aunque el número de jugadores puede variar (desde 3 hasta 6), en esta caso la partida será entre 4 jugadores."},
    {Style::Section, "Reglas básicas:"},
    {Style::Plain, "El valor de las cartas es el mismo que en el Tute: As, 3, Rey, Caballo, Sota, 7, 6, 5, 4, 3 y 2."},
    {Style::Plain, "La partida consta de varias 'manos' o 'juegos'. El número de cartas que se reparten en cada 'mano' son las siguientes: 1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1 (estos valores pueden variar dependiendo del tipo de juego que hayas elegido)."},
    {Style::Plain, "Para empezar, se reparten el número de cartas correspondientes (en este caso será 1 a cada jugador) y se deja una carta boca arriba que será el palo de triunfo."},
    {Style::Plain, "Antes de empezar el juego cada jugador tiene que decir, en función de las cartas que tiene, cuantas bazas cree que se va a llevar. Para elegir el número de bazas simplemente pincha sobre el número correspondiente."},
    {Style::Plain, "Una vez que todos hayan apostado comienza el juego. El jugador que esté de mano echará una carta. Los demás jugadores, al llegarles su turno, deben jugar una carta del palo de salida. Si no se tiene, se deberá jugar una del palo de triunfo. Si tampoco se tiene, se jugará una del resto de palos. Gana la baza la mayor carta jugada del palo de triunfo o, en su defecto, la carta más alta del palo de salida."},
    {Style::Plain, "Inicia la baza siguiente el jugador que ganó la anterior, que jugará una carta cualquiera, continuando los demás por orden riguroso de izquierda a derecha en la forma ya explicada."},
    {Style::ShortBreak, "Una vez que se hayan jugado todas la cartas se hace el recuento de la siguiente manera:"},
    {Style::ShortBreak, "- Si el jugador hace exactamente el número de bazas que había elegido, se le suman 10 puntos por acertar mas otros 5 por cada baza que se haya hecho."},
    {Style::Plain, "- Si el jugador hace bazas de mas o de menos, se le restan 5 puntos por cada baza de diferencia respecto de lo que apostó."},
    {Style::Plain, "Tras esto, se reparten las cartas correspondientes a la siguiente 'mano' y se sigue jugando igual hasta que se acaben todas las manos. Gana el jugador que mas puntos logre al final de la partida."},
    {Style::Section, "Funcionamiento del programa"},
    {Style::Plain, "Para empezar una partida haz click sobre 'Juego', 'Nuevo'. Aparecerá una ventana con las opciones de configuración con las que quieras jugar. Son las siguientes:"},
    {Style::Plain, "- Cuando pinta oros puntúa doble: Si activas esta opción, en todas las manos en las que el triunfo sea Oros todos los puntos finales de esa mano se multiplicarán por dos, tanto los positivos como los negativos."},
    {Style::Plain, "- Usar los doses: Si esta opción está activada, jugarás con la baraja completa de 40 cartas. Si no lo está, jugarás sin los doses."},
    {Style::Plain, "- Hacerse de menos puntúa doble: Si activas esta opción, cada vez que te hagas menos bazas de las que hayas pedido, los puntos negativos se te multiplicarán por dos. Suele usarse esta opción para que la gente arriesgue mas."},
    {Style::Plain, "- En los fallos es obligatorio tirar triunfo: Si la activas, será obligatorio (aunque no ganes la mano) echar triunfo cuando no tengas del palo de salida (generalmente, esta opción no se suele activar)."},
    {Style::Plain, "Aparte de la forma normal de jugar que he indicado mas arriba, hay multitud de formas para jugar las manos. He incluido las siguientes:"},
    {Style::Plain, "- Oros: Se juega una ronda en la que el triunfo será siempre Oros."},
    {Style::Plain, "- Ciega: Una ronda en la que hay que pedirse el número de bazas sin saber cual es el triunfo."},
    {Style::Plain, "- Libre: Una ronda en la que no hay triunfo."},
    {Style::Plain, "- Nula: Una ronda en la que todos los jugadores piden 0 bazas."},
    {Style::Plain, "- Subasta: Cada jugador hace su apuesta sin que haya triunfo, y el que haga la apuesta mas alta elige triunfo."},
    {Style::Plain, "Además de estas, puedes elegir las siguientes rondas:"},
    {Style::Plain, "- Ascender: Se reparten las siguientes cartas: 1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8 y 9. En caso de que se juegue sin los doses no se jugaría la de 9 cartas."},
    {Style::Plain, "- Descender: Se reparten las siguientes cartas: 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1 y 1. Si se juega sin los doses no se juega la ronda de 9 cartas."},
    {Style::Plain, "- Todas: Una ronda en la que se reparten todas las cartas. Si se juega con doses se repartirán 10 cartas en cada mano, y si se juega sin ellos serán 9 cartas."},
    {Style::Plain, "Una vez hayas seleccionado el juego pulsas 'OK' y empiezas a jugar."},
    {Style::Section, "Desarrollo del juego"},
    {Style::Plain, "Al inicio de cada mano se mostrará el nº de cartas que se jugarán esa mano así como el tipo de mano que va a ser. El programa te mostrará tus cartas ordenadas por palos y de mayor a menor. Las cartas del palo de triunfo las colocará a la izquierda (excepto en las 'ciegas'). Cuando se te indique, deberás hacer la apuesta. En la 1º mano serás tú el primero en elegir, en las sucesivas irá rotando."},
    {Style::Plain, "Cuando te toque apostar, se mostrarán una serie de botones con las posibles apuestas. Recuerda que el total de lo apostado por todos los jugadores no puede ser igual al número de cartas repartidas (esto se hace para que siempre falle alguien), por lo que, cuando seas el último en apostar, alguno de los botones aparecerá desactivado, esto es, no podrás apostar esa cantidad. A la hora de apostar, fíjate en el marcador de la derecha lo que han apostado los demás para hacerte mejor una idea."},
    {Style::Plain, "Cuando todos los jugadores hayan jugado su carta, el ganador se apuntará una baza (se mostrará en rojo) y será el primero en jugar la siguiente. Fíjate en el panel de la derecha para saber las bazas que has pedido (en negro) y las que llevas hechas (en azul). De este modo sabrás mejor qué carta jugar en cada momento."},
    {Style::Plain, "También tienes la posibilidad de ver las cartas que ya se han jugado (las que han sido echadas sobre la mesa). Para ello entra en la opción 'Cartas jugadas' del menú juego. Aparecerá un ventana donde se irán marcando en negro las cartas según sean echadas sobre la mesa."},
    {Style::Plain, "Una vez se hayan jugado todas las cartas se hará el recuento de las bazas de la forma indicada mas arriba y se repartirá la siguiente mano. Y así hasta que se acaben las manos. Al final del juego el jugador que mas puntos haya acumulado será el ganador. En caso de empate tendrás oportunidad de jugar una mano de desempate."},
    {Style::Plain, "Durante toda la partida puedes saber el desarrollo de las puntuaciones desde el menú 'Puntos'. Aquí vendrán indicados los puntos parciales de cada mano."},
    {Style::Section, "Un par de consejos"},
    {Style::Plain, "Puede que inicialmente te resulte algo lioso el juego, pero en cuanto le pilles un poco el truquillo te darás cuenta de que es realmente adictivo. Yo mismo me pasé el único año que estuve en la universidad jugando a la Pocha en la cafetería."},
}};
// clang-format on

constexpr std::string_view kEol = "\r\n";

// Strips spaces only, not tabs or line ends, from both ends; empty or all-space text gives an
// empty view. Example: "  Hola " has first 2 and last 5, so substr(2, 4) yields "Hola".
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

// Plain concatenation with no separator added, so folder must end in one: "dir/" and "game" give
// "dir/Ayuda_game.htm", while "dir" would give "dirAyuda_game.htm".
std::string HelpPagePath(const std::string& folder, const std::string& baseName) {
  return folder + "Ayuda_" + baseName + ".htm";
}

// The wrapping order decides the nesting. Breaks are appended first, so they fall inside <b>, and
// underline is applied last, outermost: a heading becomes <u><b>Ayuda para el
// Vantrel<br><br></b></u>. The text goes out verbatim, so any markup characters in it act as
// markup.
void WriteHelpParagraph(std::string_view text, std::ostream& file, bool bold, bool underline,
                        bool shortBreak) {
  std::string line(Trimmed(text));
  line += shortBreak ? "<br>" : "<br><br>";
  if (bold) line = "<b>" + line + "</b>";
  if (underline) line = "<u>" + line + "</u>";
  // When the stream is the ostringstream of WriteHelpPage, no newline translation happens, so each
  // paragraph line ends in exactly CR LF on every platform.
  file << line << kEol;
}

// The title is the file name's stem, without folder or extension. result.path is filled before
// anything is written, so a caller can report the path even when written stays false.
HelpPageResult WriteHelpPage(const std::string& folder, const std::string& baseName) {
  const std::string title = "Ayuda_" + baseName;
  HelpPageResult result{HelpPagePath(folder, baseName), false};
  // Nothing goes to disk while the page is built; the only file operation is the one ReplaceFile
  // call at the end.
  std::ostringstream file;
  // The texts are UTF-8 in this program, so the page says so for the browser.
  file << "<html><head><meta charset='utf-8'><title>" << title << "</title></head>" << kEol;
  file << "<body style='font-family: Arial'><div align='center'><center>" << kEol;
  file << "<table border='0' width='500' cellspacing='0' cellpadding='0'><tr><td width='100%'>"
       << kEol;
  // Flags per style: Heading is bold and underlined, Section is bold, ShortBreak gets a single
  // break, and Plain gets none. The two ShortBreak entries therefore keep the scoring introduction
  // and the first scoring rule on consecutive lines, and the usual blank line returns after the
  // second rule.
  for (const Paragraph& p : kParagraphs) {
    WriteHelpParagraph(p.text, file, p.style == Style::Heading || p.style == Style::Section,
                       p.style == Style::Heading, p.style == Style::ShortBreak);
  }
  // Closes td, tr, table, center, div, body and html, the reverse of their opening order, again
  // ending in CR LF.
  file << "</td></tr></table></center></div></body></html>" << kEol;
  // Whole or not at all. The page is ours: a link in its place is replaced, never written
  // through; a pipe, a device or a folder there is left alone and reported, never opened.
  result.written = ReplaceFile(result.path, file.str(), Permissions::Fresh, Links::Replace);
  // written is exactly ReplaceFile's answer; no other step here sets it.
  return result;
}

}  // namespace vantrel
