<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Complex</name>
    <message>
        <source>the formula is empty</source>
        <translation>vzorec je prázdný</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot stand in a formula</source>
        <translation>znak &apos;%1&apos; nemůže ve vzorci stát</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; není číslo</translation>
    </message>
    <message>
        <source>unknown name &apos;%1&apos;</source>
        <translation>neznámé jméno &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a value is missing here</source>
        <translation>zde chybí hodnota</translation>
    </message>
    <message>
        <source>an operator is missing before &apos;%1&apos; (write * between factors)</source>
        <translation>před &apos;%1&apos; chybí operátor (mezi činitele napište *)</translation>
    </message>
    <message>
        <source>%1 takes its argument in brackets, as in %1(z)</source>
        <translation>%1 potřebuje argument v závorkách, např. %1(z)</translation>
    </message>
    <message>
        <source>this &apos;)&apos; closes no &apos;(&apos;</source>
        <translation>tato &apos;)&apos; neuzavírá žádnou &apos;(&apos;</translation>
    </message>
    <message>
        <source>this &apos;(&apos; is never closed</source>
        <translation>tato &apos;(&apos; není nikdy uzavřena</translation>
    </message>
    <message>
        <source>the formula is too long (more than 255 steps)</source>
        <translation>vzorec je příliš dlouhý (víc než 255 kroků)</translation>
    </message>
    <message>
        <source>f has no value at z = 0, which lies in the triangle: the image breaks there</source>
        <translation>f nemá hodnotu v z = 0, které leží v trojúhelníku: obraz se tam přeruší</translation>
    </message>
</context>
<context>
    <name>ComplexHelp</name>
    <message>
        <source>its real and imaginary parts, the point&apos;s coordinates</source>
        <translation>jeho reálná a imaginární část, souřadnice bodu</translation>
    </message>
    <message>
        <source>the imaginary unit</source>
        <translation>imaginární jednotka</translation>
    </message>
    <message>
        <source>3.141592653589793 and 2.718281828459045: E^z is EXP(z)</source>
        <translation>3.141592653589793 a 2.718281828459045: E^z je EXP(z)</translation>
    </message>
    <message>
        <source>the parameters, real numbers (Z is the point here)</source>
        <translation>parametry, reálná čísla (Z je zde bod)</translation>
    </message>
    <message>
        <source>principal square root; cut along the negative real axis: SQRT(-4) = 2i</source>
        <translation>hlavní hodnota druhé odmocniny; řez podél záporné reálné osy: SQRT(-4) = 2i</translation>
    </message>
    <message>
        <source>exponential</source>
        <translation>exponenciála</translation>
    </message>
    <message>
        <source>principal logarithm; cut along the negative real axis: LN(-1) = i*PI; LN(0) has no value</source>
        <translation>hlavní hodnota logaritmu; řez podél záporné reálné osy: LN(-1) = i*PI; LN(0) nemá hodnotu</translation>
    </message>
    <message>
        <source>sine and cosine</source>
        <translation>sinus a kosinus</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangens</translation>
    </message>
    <message>
        <source>hyperbolic sine and cosine</source>
        <translation>hyperbolický sinus a kosinus</translation>
    </message>
    <message>
        <source>hyperbolic tangent</source>
        <translation>hyperbolický tangens</translation>
    </message>
    <message>
        <source>arc sine; cuts along the real axis left of -1 and right of 1</source>
        <translation>arkus sinus; řezy podél reálné osy vlevo od -1 a vpravo od 1</translation>
    </message>
    <message>
        <source>arc cosine; the same cuts as ARCSIN</source>
        <translation>arkus kosinus; tytéž řezy jako ARCSIN</translation>
    </message>
    <message>
        <source>arc tangent; cuts along the imaginary axis below -i and above i; no value at i and -i</source>
        <translation>arkus tangens; řezy podél imaginární osy pod -i a nad i; v i a -i nemá hodnotu</translation>
    </message>
    <message>
        <source>real part and imaginary part, as real numbers</source>
        <translation>reálná a imaginární část jako reálná čísla</translation>
    </message>
    <message>
        <source>modulus, the distance from 0</source>
        <translation>absolutní hodnota, vzdálenost od 0</translation>
    </message>
    <message>
        <source>argument, from -PI to PI; cut along the negative real axis; ARG(0) is 0</source>
        <translation>argument, od -PI do PI; řez podél záporné reálné osy; ARG(0) je 0</translation>
    </message>
    <message>
        <source>+ - * / and ^ bind as in the real formulas; a product needs its *.</source>
        <translation>+ - * / a ^ váží jako v reálných vzorcích; součin potřebuje své *.</translation>
    </message>
    <message>
        <source>-z is 0 - z, so that -1 is -1 + 0i: LN(-1) = i*PI, SQRT(-4) = 2i.</source>
        <translation>-z je 0 - z, takže -1 je -1 + 0i: LN(-1) = i*PI, SQRT(-4) = 2i.</translation>
    </message>
    <message>
        <source>z^w with w a whole number multiplies: z^2 is z*z, z^-1 is 1/z, z^0 is 1.</source>
        <translation>z^w s celým číslem w násobí: z^2 je z*z, z^-1 je 1/z, z^0 je 1.</translation>
    </message>
    <message>
        <source>Any other w gives EXP(w*LN(z)), the principal branch: (-8)^(1/3) = 1 + 1.732i, i^i = 0.2079.</source>
        <translation>Každé jiné w dává EXP(w*LN(z)), hlavní větev: (-8)^(1/3) = 1 + 1.732i, i^i = 0.2079.</translation>
    </message>
    <message>
        <source>0^w is 0 where the real part of w is positive; otherwise it has no value.</source>
        <translation>0^w je 0, je-li reálná část w kladná; jinak nemá hodnotu.</translation>
    </message>
    <message>
        <source>A point on a cut takes the side of its imaginary part&apos;s sign, as in C99:</source>
        <translation>Bod na řezu patří ke straně podle znaménka své imaginární části, jako v C99:</translation>
    </message>
    <message>
        <source>y = 0 the side above, y = -0 the side below: LN(CONJ(-1)) = -i*PI.</source>
        <translation>y = 0 ke straně nad řezem, y = -0 ke straně pod ním: LN(CONJ(-1)) = -i*PI.</translation>
    </message>
    <message>
        <source>Where f has no value (a division by 0, a pole, a result beyond the double range) the image breaks.</source>
        <translation>Kde f nemá hodnotu (dělení nulou, pól, výsledek mimo rozsah čísel), obraz se přeruší.</translation>
    </message>
    <message>
        <source>The complex mode: w = f(z)</source>
        <translation>Komplexní režim: w = f(z)</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Hodnoty</translation>
    </message>
    <message>
        <source>Functions, each with its argument in brackets, and their branch cuts</source>
        <translation>Funkce, každá s argumentem v závorkách, a jejich řezy</translation>
    </message>
    <message>
        <source>Operators and powers</source>
        <translation>Operátory a mocniny</translation>
    </message>
    <message>
        <source>the point being mapped, x + i*y</source>
        <translation>zobrazovaný bod, x + i*y</translation>
    </message>
    <message>
        <source>complex conjugate: CONJ(z) is x - i*y</source>
        <translation>komplexně sdružené číslo: CONJ(z) je x - i*y</translation>
    </message>
    <message>
        <source>f(z) gives the image w = RE(f) + i*IM(f) of each point z = x + i*y of the triangle&apos;s
edges. It is computed with &apos;std::complex&lt;double&gt;&apos;, not by the exact engine of the
real formulas: the last digits may differ from theirs.</source>
        <translation>f(z) dává obraz w = RE(f) + i*IM(f) každého bodu z = x + i*y hran trojúhelníku.
Počítá se s &apos;std::complex&lt;double&gt;&apos;, ne přesným jádrem reálných vzorců: poslední
cifry se od jejich mohou lišit.</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>X, Y, T, R, S, Z, K and N</source>
        <translation>X, Y, T, R, S, Z, K a N</translation>
    </message>
    <message>
        <source>&apos;)&apos; closes no bracket</source>
        <translation>&apos;)&apos; neuzavírá žádnou závorku</translation>
    </message>
    <message>
        <source>%1 has no left operand</source>
        <translation>%1 nemá levý operand</translation>
    </message>
    <message>
        <source>nothing stands between &apos;(&apos; and &apos;)&apos;</source>
        <translation>mezi &apos;(&apos; a &apos;)&apos; nic není</translation>
    </message>
    <message>
        <source>%1 needs a digit before it</source>
        <translation>před %1 musí být číslice</translation>
    </message>
    <message>
        <source>%1 needs a digit before it; write %2</source>
        <translation>před %1 musí být číslice; napište %2</translation>
    </message>
    <message>
        <source>%1 has more than one decimal point</source>
        <translation>%1 má více než jednu desetinnou tečku</translation>
    </message>
    <message>
        <source>%1 needs a digit after its point; write %2</source>
        <translation>%1 potřebuje číslici za desetinnou tečkou; napište %2</translation>
    </message>
    <message>
        <source>%1 is an exponent form, which a formula does not take; write %2</source>
        <translation>%1 je exponenciální zápis, který vzorec nepřijímá; napište %2</translation>
    </message>
    <message>
        <source>%1 is too large for a number</source>
        <translation>%1 je na číslo příliš velké</translation>
    </message>
    <message>
        <source>&apos;(&apos; is never closed</source>
        <translation>&apos;(&apos; se nikde neuzavírá</translation>
    </message>
    <message>
        <source>the formula is empty</source>
        <translation>vzorec je prázdný</translation>
    </message>
    <message>
        <source>the formula is too long for the 255 slots of a compiled formula</source>
        <translation>vzorec je příliš dlouhý pro 255 míst přeloženého vzorce</translation>
    </message>
    <message>
        <source>the formula is not accepted (%1)</source>
        <translation>vzorec není přijat (%1)</translation>
    </message>
    <message>
        <source>the formula does not come to exactly one value</source>
        <translation>vzorec nedává právě jednu hodnotu</translation>
    </message>
    <message>
        <source>blanks are not allowed in a formula</source>
        <translation>mezery nejsou ve vzorci dovoleny</translation>
    </message>
    <message>
        <source>%1 is not a name; write EXP(1) for e</source>
        <translation>%1 není název; pro e napište EXP(1)</translation>
    </message>
    <message>
        <source>%1 is not a variable; the variables are %2</source>
        <translation>%1 není proměnná; proměnné jsou %2</translation>
    </message>
    <message>
        <source>%1 is not a name; write %2</source>
        <translation>%1 není název; napište %2</translation>
    </message>
    <message>
        <source>%1 is not a name; the functions are %2</source>
        <translation>%1 není název; funkce jsou %2</translation>
    </message>
    <message>
        <source>%1 is not a function; did you mean %2? The functions are %3</source>
        <translation>%1 není funkce; mysleli jste %2? Funkce jsou %3</translation>
    </message>
    <message>
        <source>the point has only the coordinates P[1] and P[2]</source>
        <translation>bod má jen souřadnice P[1] a P[2]</translation>
    </message>
    <message>
        <source>%1 is not a coordinate: they take square brackets; write %2</source>
        <translation>%1 není souřadnice: ty se píší s hranatými závorkami; napište %2</translation>
    </message>
    <message>
        <source>%1 is not a variable; write P[1] or P[2] for the point&apos;s coordinates, PI for pi</source>
        <translation>%1 není proměnná; pro souřadnice bodu napište P[1] nebo P[2], pro pí PI</translation>
    </message>
    <message>
        <source>%1 needs its argument in brackets, as in %2(X)</source>
        <translation>%1 potřebuje argument v závorkách, např. %2(X)</translation>
    </message>
    <message>
        <source>%1 needs its argument in brackets; write %2</source>
        <translation>%1 potřebuje argument v závorkách; napište %2</translation>
    </message>
    <message>
        <source>%1 is followed by %2 with no operator; write %3</source>
        <translation>za %1 následuje %2 bez operátoru; napište %3</translation>
    </message>
    <message>
        <source>%1 is followed by %2 with no operator; put &apos;*&apos; between them</source>
        <translation>za %1 následuje %2 bez operátoru; vložte mezi ně &apos;*&apos;</translation>
    </message>
    <message>
        <source>&apos;**&apos; is not a power; write ^</source>
        <translation>&apos;**&apos; není mocnina; napište ^</translation>
    </message>
    <message>
        <source>%1 may not follow %2</source>
        <translation>%1 nesmí následovat za %2</translation>
    </message>
    <message>
        <source>%1 may not follow %2 at once</source>
        <translation>%1 nesmí následovat hned za %2</translation>
    </message>
    <message>
        <source>%1 may not follow %2 at once; write %3</source>
        <translation>%1 nesmí následovat hned za %2; napište %3</translation>
    </message>
    <message>
        <source>%1 may not follow %2 at once; put the sign and its operand in brackets</source>
        <translation>%1 nesmí následovat hned za %2; dejte znaménko i jeho operand do závorek</translation>
    </message>
    <message>
        <source>%1 has no operand</source>
        <translation>%1 nemá operand</translation>
    </message>
    <message>
        <source>%1 has no right operand</source>
        <translation>%1 nemá pravý operand</translation>
    </message>
    <message>
        <source>%1 is not allowed but in P[1] and P[2]; brackets are ( and )</source>
        <translation>%1 je dovoleno jen v P[1] a P[2]; závorky jsou ( a )</translation>
    </message>
    <message>
        <source>the control character 0x%1 is not allowed in a formula</source>
        <translation>řídicí znak 0x%1 není ve vzorci dovolen</translation>
    </message>
    <message>
        <source>the character %1 is not allowed in a formula</source>
        <translation>znak %1 není ve vzorci dovolen</translation>
    </message>
    <message>
        <source>the byte 0x%1 is not allowed in a formula</source>
        <translation>bajt 0x%1 není ve vzorci dovolen</translation>
    </message>
    <message>
        <source>the character %1 is not allowed in a formula; write %2</source>
        <translation>znak %1 není ve vzorci dovolen; napište %2</translation>
    </message>
    <message>
        <source>T runs from 0 to 1 along each edge</source>
        <translation>T probíhá od 0 do 1 podél každé hrany</translation>
    </message>
    <message>
        <source>%1 is a parameter: set it below</source>
        <translation>%1 je parametr: nastavte ho níže</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>sloupec %1: %2</translation>
    </message>
    <message>
        <source>%1 lacks its closing bracket; write %2</source>
        <translation>%1 nemá uzavírací závorku; napište %2</translation>
    </message>
</context>
<context>
    <name>DrawStep</name>
    <message>
        <source>reading the panel</source>
        <translation>čtení panelu</translation>
    </message>
    <message>
        <source>tracing the grid</source>
        <translation>sledování mřížky</translation>
    </message>
    <message>
        <source>tracing the smooth images</source>
        <translation>sledování hladkých obrazů</translation>
    </message>
    <message>
        <source>drawing the axes</source>
        <translation>kreslení os</translation>
    </message>
    <message>
        <source>drawing the triangle</source>
        <translation>kreslení trojúhelníku</translation>
    </message>
    <message>
        <source>compiling the formulas</source>
        <translation>překládání vzorců</translation>
    </message>
    <message>
        <source>tracing edge %1 of 3</source>
        <translation>sledování hrany %1 ze 3</translation>
    </message>
    <message>
        <source>Draw: %1</source>
        <translation>Kreslení: %1</translation>
    </message>
    <message>
        <source>Draw: %1, %2%</source>
        <translation>Kreslení: %1, %2 %</translation>
    </message>
    <message>
        <source>filling the image</source>
        <translation>vyplňování obrazu</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Rotation by 30 degrees</source>
        <translation>Otočení o 30 stupňů</translation>
    </message>
    <message>
        <source>Shear along the x axis</source>
        <translation>Zkosení podél osy x</translation>
    </message>
    <message>
        <source>Scaling: twice as wide, half as high</source>
        <translation>Změna měřítka: dvakrát širší, poloviční výška</translation>
    </message>
    <message>
        <source>Complex square z^2</source>
        <translation>Komplexní druhá mocnina z^2</translation>
    </message>
    <message>
        <source>Complex cube z^3</source>
        <translation>Komplexní třetí mocnina z^3</translation>
    </message>
    <message>
        <source>Complex inverse 1/z</source>
        <translation>Komplexní převrácená hodnota 1/z</translation>
    </message>
    <message>
        <source>Complex exponential e^z</source>
        <translation>Komplexní exponenciála e^z</translation>
    </message>
    <message>
        <source>Polar to Cartesian: P[1] the radius, P[2] the angle</source>
        <translation>Polární souřadnice na kartézské: P[1] poloměr, P[2] úhel</translation>
    </message>
    <message>
        <source>Joukowski map z+1/z</source>
        <translation>Žukovského zobrazení z+1/z</translation>
    </message>
    <message>
        <source>Swirl: turned by the squared distance from the origin</source>
        <translation>Vír: otočení o druhou mocninu vzdálenosti od počátku</translation>
    </message>
</context>
<context>
    <name>FaultCause</name>
    <message>
        <source>%1 and %2 are equal: the window has no width</source>
        <translation>%1 a %2 jsou stejné: okno nemá žádnou šířku</translation>
    </message>
    <message>
        <source>the window %1 is too far from 0 to draw the x axis</source>
        <translation>okno %1 je příliš daleko od 0, než aby šla nakreslit osa x</translation>
    </message>
    <message>
        <source>%1 is less than %2: the window is reversed</source>
        <translation>%1 je menší než %2: okno je obrácené</translation>
    </message>
    <message>
        <source>%1 and %2 are equal: the window has no height</source>
        <translation>%1 a %2 jsou stejné: okno nemá žádnou výšku</translation>
    </message>
    <message>
        <source>the window %1 is too far from 0 to draw the y axis</source>
        <translation>okno %1 je příliš daleko od 0, než aby šla nakreslit osa y</translation>
    </message>
    <message>
        <source>%1 is less than %2: the window is upside down</source>
        <translation>%1 je menší než %2: okno je vzhůru nohama</translation>
    </message>
    <message>
        <source>the window %1 is too narrow or too wide to map onto the picture</source>
        <translation>okno %1 je příliš úzké nebo příliš široké, než aby se dalo zobrazit na obrázek</translation>
    </message>
    <message>
        <source>the window %1 is too far from 0 for the axis labels</source>
        <translation>okno %1 je příliš daleko od 0 pro popisky os</translation>
    </message>
    <message>
        <source>%1 = %2 is too far outside the window to draw</source>
        <translation>%1 = %2 leží příliš daleko mimo okno, než aby šlo nakreslit</translation>
    </message>
    <message>
        <source>the triangle could not be drawn</source>
        <translation>trojúhelník nešlo nakreslit</translation>
    </message>
    <message>
        <source>%1 overflows on edge %2 at T = %3</source>
        <translation>%1 přetéká na hraně %2 při T = %3</translation>
    </message>
    <message>
        <source>%1 divides by zero (a negative power of 0 or of a number too near it) on edge %2 at T = %3</source>
        <translation>%1 dělí nulou (záporná mocnina 0 nebo čísla příliš blízkého 0) na hraně %2 při T = %3</translation>
    </message>
    <message>
        <source>%1 needs a whole number beyond the 32-bit range (an exponent or a factorial) on edge %2 at T = %3</source>
        <translation>%1 potřebuje celé číslo mimo 32bitový rozsah (exponent nebo faktoriál) na hraně %2 při T = %3</translation>
    </message>
    <message>
        <source>the image of a point of edge %1 under %2 is %3, too far outside the window to draw</source>
        <translation>obraz bodu hrany %1 při %2 je %3, příliš daleko mimo okno, než aby šel nakreslit</translation>
    </message>
    <message>
        <source>the images of edge %1 could not be drawn</source>
        <translation>obrazy hrany %1 nešlo nakreslit</translation>
    </message>
</context>
<context>
    <name>FormulaHelp</name>
    <message>
        <source>absolute value</source>
        <translation>absolutní hodnota</translation>
    </message>
    <message>
        <source>sine, of an angle in radians</source>
        <translation>sinus úhlu v radiánech</translation>
    </message>
    <message>
        <source>square: SQR(X) is X*X</source>
        <translation>druhá mocnina: SQR(X) je X*X</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>druhá odmocnina</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>kosinus</translation>
    </message>
    <message>
        <source>arc tangent, between -PI/2 and PI/2</source>
        <translation>arkus tangens, mezi -PI/2 a PI/2</translation>
    </message>
    <message>
        <source>arc sine, of -1 to 1</source>
        <translation>arkus sinus, z -1 až 1</translation>
    </message>
    <message>
        <source>arc cosine, of -1 to 1</source>
        <translation>arkus kosinus, z -1 až 1</translation>
    </message>
    <message>
        <source>exponential: EXP(1) is e</source>
        <translation>exponenciála: EXP(1) je e</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>přirozený logaritmus</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangens</translation>
    </message>
    <message>
        <source>factorial of a whole number (exact up to FA(12))</source>
        <translation>faktoriál celého čísla (přesný do FA(12))</translation>
    </message>
    <message>
        <source>3.141592653589793, written without brackets</source>
        <translation>3.141592653589793, píše se bez závorek</translation>
    </message>
    <message>
        <source>a function binds first</source>
        <translation>nejdříve se váže funkce</translation>
    </message>
    <message>
        <source>^ next, grouped to the left</source>
        <translation>pak ^, seskupuje se zleva</translation>
    </message>
    <message>
        <source>a sign covers a power</source>
        <translation>znaménko zahrnuje mocninu</translation>
    </message>
    <message>
        <source>then * and /</source>
        <translation>pak * a /</translation>
    </message>
    <message>
        <source>grouped to the left</source>
        <translation>seskupuje se zleva</translation>
    </message>
    <message>
        <source>+ and - last, grouped to the left</source>
        <translation>+ a - nakonec, seskupuje se zleva</translation>
    </message>
    <message>
        <source>blanks</source>
        <translation>mezery</translation>
    </message>
    <message>
        <source>a product without *</source>
        <translation>součin bez *</translation>
    </message>
    <message>
        <source>the exponent form</source>
        <translation>exponenciální zápis</translation>
    </message>
    <message>
        <source>a sign after an operator</source>
        <translation>znaménko za operátorem</translation>
    </message>
    <message>
        <source>other names for functions</source>
        <translation>jiné názvy funkcí</translation>
    </message>
    <message>
        <source>the square of the complex number P[1]+iP[2]</source>
        <translation>druhá mocnina komplexního čísla P[1]+iP[2]</translation>
    </message>
    <message>
        <source>polar coordinates: P[1] is the radius, P[2] the angle</source>
        <translation>polární souřadnice: P[1] je poloměr, P[2] úhel</translation>
    </message>
    <message>
        <source>the complex exponential</source>
        <translation>komplexní exponenciála</translation>
    </message>
    <message>
        <source>P[1] or X</source>
        <translation>P[1] nebo X</translation>
    </message>
    <message>
        <source>the first coordinate of the point being mapped</source>
        <translation>první souřadnice zobrazovaného bodu</translation>
    </message>
    <message>
        <source>P[2] or Y</source>
        <translation>P[2] nebo Y</translation>
    </message>
    <message>
        <source>its second coordinate</source>
        <translation>jeho druhá souřadnice</translation>
    </message>
    <message>
        <source>runs from 0 to 1 along each edge</source>
        <translation>probíhá od 0 do 1 podél každé hrany</translation>
    </message>
    <message>
        <source>parameters: 0 unless given a value</source>
        <translation>parametry: 0, dokud nedostanou hodnotu</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Vzorce</translation>
    </message>
    <message>
        <source>P&apos;[1] gives the x and P&apos;[2] the y of the image of each point P = (P[1], P[2]) of the
triangle&apos;s edges. Upper and lower case are the same; a decimal comma counts as the
point (2,5 is 2.5).</source>
        <translation>P&apos;[1] dává x a P&apos;[2] y obrazu každého bodu P = (P[1], P[2]) hran trojúhelníku.
Velká a malá písmena jsou totéž; desetinná čárka platí jako tečka (2,5 je 2.5).</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Proměnné</translation>
    </message>
    <message>
        <source>Functions, each with its argument in brackets: %1</source>
        <translation>Funkce, každá s argumentem v závorkách: %1</translation>
    </message>
    <message>
        <source>Operators, from the first to bind to the last</source>
        <translation>Operátory, od prvního, který se váže, po poslední</translation>
    </message>
    <message>
        <source>A sign + or - may open the formula or follow &apos;(&apos; and nowhere else.</source>
        <translation>Znaménko + nebo - smí stát na začátku vzorce nebo za &apos;(&apos; a nikde jinde.</translation>
    </message>
    <message>
        <source>A power with a fractional exponent needs a positive base.</source>
        <translation>Mocnina s neceločíselným exponentem potřebuje kladný základ.</translation>
    </message>
    <message>
        <source>Not accepted</source>
        <translation>Nepřijímá se</translation>
    </message>
    <message>
        <source>write %1</source>
        <translation>napište %1</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Příklady</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>no value</source>
        <translation>bez hodnoty</translation>
    </message>
    <message>
        <source>P = (%1, %2) ↦ P′ = (%3, %4)   det J = %5</source>
        <translation>P = (%1, %2) ↦ P′ = (%3, %4)   det J = %5</translation>
    </message>
    <message>
        <source>z = %1 ↦ w = %2   f′(z) = %3   det J = %4</source>
        <translation>z = %1 ↦ w = %2   f′(z) = %3   det J = %4</translation>
    </message>
    <message>
        <source>%1   (%2)</source>
        <translation>%1   (%2)</translation>
    </message>
    <message>
        <source>edge %1, T = %2, preimage (%3, %4)</source>
        <translation>hrana %1, T = %2, vzor (%3, %4)</translation>
    </message>
    <message>
        <source>%1   (the formulas take too long here)</source>
        <translation>%1   (vzorce se tu počítají příliš dlouho)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>malformed formula</source>
        <translation>chybně zapsaný vzorec</translation>
    </message>
    <message>
        <source>malformed number</source>
        <translation>chybně zapsané číslo</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>dělení nulou</translation>
    </message>
    <message>
        <source>a power with a fractional exponent needs a positive base</source>
        <translation>mocnina s neceločíselným exponentem potřebuje kladný základ</translation>
    </message>
    <message>
        <source>logarithm of a number that is not positive</source>
        <translation>logaritmus čísla, které není kladné</translation>
    </message>
    <message>
        <source>tangent where the cosine is 0</source>
        <translation>tangens tam, kde je kosinus 0</translation>
    </message>
    <message>
        <source>square root of a negative number</source>
        <translation>druhá odmocnina záporného čísla</translation>
    </message>
    <message>
        <source>arcsin of a number outside -1 to 1</source>
        <translation>arcsin čísla mimo rozsah -1 až 1</translation>
    </message>
    <message>
        <source>arccos of a number outside -1 to 1</source>
        <translation>arccos čísla mimo rozsah -1 až 1</translation>
    </message>
    <message>
        <source>factorial of a number that is not a whole number from 0 up</source>
        <translation>faktoriál čísla, které není celé číslo od 0 výše</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2 uses a decimal comma; read as %3. Write %4</source>
        <translation>%1: %2 má desetinnou čárku; čte se jako %3. Napište %4</translation>
    </message>
    <message>
        <source>%1: %2 has no digits; read as %3</source>
        <translation>%1: %2 nemá žádnou číslici; čte se jako %3</translation>
    </message>
    <message>
        <source>%1: %2 is not a well-formed number and its digits are out of range; read as %3</source>
        <translation>%1: %2 není správně zapsané číslo a jeho číslice jsou mimo rozsah; čte se jako %3</translation>
    </message>
    <message>
        <source>%1: %2 is out of range; read as %3</source>
        <translation>%1: %2 je mimo rozsah; čte se jako %3</translation>
    </message>
    <message>
        <source>%1: %2 is not a well-formed number; read as %3</source>
        <translation>%1: %2 není správně zapsané číslo; čte se jako %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not evaluated, since %2 did not compile</source>
        <translation>%1: nevyhodnocuje se, protože %2 nejde přeložit</translation>
    </message>
    <message>
        <source>%1: %2 and other messages at %3 of %4 points, first on edge %5 at T = %6</source>
        <translation>%1: %2 a další hlášení v %3 z %4 bodů, poprvé na hraně %5 při T = %6</translation>
    </message>
    <message>
        <source>%1: %2 at %3 of %4 points, first on edge %5 at T = %6</source>
        <translation>%1: %2 v %3 z %4 bodů, poprvé na hraně %5 při T = %6</translation>
    </message>
    <message>
        <source>%1: %2; use: %3</source>
        <translation>%1: %2; použijte: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>The grid&apos;s images were sampled to the limit; steep parts are drawn coarser</source>
        <translation>Obrazy mřížky byly vzorkovány až po mez; strmé části jsou nakresleny hruběji</translation>
    </message>
    <message>
        <source>The grid&apos;s images and the image of edge %1 were sampled to the limit; steep parts are drawn coarser</source>
        <translation>Obrazy mřížky a obraz hrany %1 byly vzorkovány až po mez; strmé části jsou nakresleny hruběji</translation>
    </message>
    <message>
        <source>The grid&apos;s images and the images of edges %1 were sampled to the limit; steep parts are drawn coarser</source>
        <translation>Obrazy mřížky a obrazy hran %1 byly vzorkovány až po mez; strmé části jsou nakresleny hruběji</translation>
    </message>
    <message>
        <source>The image of edge %1 was sampled to the limit; steep parts are drawn coarser</source>
        <translation>Obraz hrany %1 byl vzorkován až po mez; strmé části jsou nakresleny hruběji</translation>
    </message>
    <message>
        <source>The images of edges %1 were sampled to the limit; steep parts are drawn coarser</source>
        <translation>Obrazy hran %1 byly vzorkovány až po mez; strmé části jsou nakresleny hruběji</translation>
    </message>
    <message>
        <source>Draw cancelled while %1, at T=%2</source>
        <translation>Kreslení zrušeno během %1, při T=%2</translation>
    </message>
    <message>
        <source>Draw cancelled while %1</source>
        <translation>Kreslení zrušeno během %1</translation>
    </message>
    <message>
        <source>the image of edge %1 jumps at T ≈ %2 (a pole?); Smooth breaks the line there</source>
        <translation>obraz hrany %1 skáče při T ≈ %2 (pól?); volba Hladce tam čáru přeruší</translation>
    </message>
    <message>
        <source>Fit: no tidy window holds the triangle and its image, which lie too far out for one; the window is kept as typed</source>
        <translation>Přizpůsobit: žádné úhledné okno nepojme trojúhelník i jeho obraz, které leží příliš daleko; okno zůstává, jak je zadáno</translation>
    </message>
    <message>
        <source>Fill: the image&apos;s area is %1, the triangle&apos;s %2; the map folds along a curve through (%3, %4)</source>
        <translation>Výplň: obsah obrazu je %1, obsah trojúhelníku %2; zobrazení se přehýbá podél křivky procházející bodem (%3, %4)</translation>
    </message>
    <message>
        <source>Fill: the image&apos;s area is %1, the triangle&apos;s %2; the map reverses orientation</source>
        <translation>Výplň: obsah obrazu je %1, obsah trojúhelníku %2; zobrazení obrací orientaci</translation>
    </message>
    <message>
        <source>Fill: the image&apos;s area is %1, the triangle&apos;s %2</source>
        <translation>Výplň: obsah obrazu je %1, obsah trojúhelníku %2</translation>
    </message>
    <message>
        <source>Fill: the pieces&apos; images cover the picture too many times over; some are left out</source>
        <translation>Výplň: obrazy dílků pokrývají obrázek příliš mnohokrát; některé jsou vynechány</translation>
    </message>
    <message>
        <source>%1: column %2: %3</source>
        <translation>%1: sloupec %2: %3</translation>
    </message>
    <message>
        <source>%1: no value at %2 of %3 points, first on edge %4 at T = %5</source>
        <translation>%1: bez hodnoty v %2 z %3 bodů, poprvé na hraně %4 při T = %5</translation>
    </message>
</context>
<context>
    <name>TControl_Panel</name>
    <message>
        <source>Control panel</source>
        <translation>Ovládací panel</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Kreslit</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Trojúhelník</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Měřítko</translation>
    </message>
    <message>
        <source>NonLinear transform</source>
        <translation>Nelineární transformace</translation>
    </message>
    <message>
        <source>Draw lists here what it finds wrong with the inputs.</source>
        <translation>Kreslení sem vypíše, co na vstupech najde špatně.</translation>
    </message>
    <message>
        <source>What a formula may hold</source>
        <translation>Co smí vzorec obsahovat</translation>
    </message>
    <message>
        <source>Nonlinear Transform</source>
        <translation>Nelineární transformace</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>%1
Cancel or Escape stops it.</source>
        <translation>%1
Zrušit nebo Escape kreslení zastaví.</translation>
    </message>
    <message>
        <source>Use: %1</source>
        <translation>Použít: %1</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Vzorce</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Příklady</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Otevřít…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Uložit jako…</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Nedávné</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Otevřít lekci</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Uložit lekci</translation>
    </message>
    <message>
        <source>nltransform lessons (*.nlt)</source>
        <translation>Lekce nltransform (*.nlt)</translation>
    </message>
    <message>
        <source>%1 no longer exists; it is taken off the recent files.</source>
        <translation>%1 už neexistuje; odebírá se z nedávných souborů.</translation>
    </message>
    <message>
        <source>%1[*] - Control panel</source>
        <translation>%1[*] – Ovládací panel</translation>
    </message>
    <message>
        <source>Nothing has been drawn yet.</source>
        <translation>Zatím nebylo nic nakresleno.</translation>
    </message>
    <message>
        <source>A Draw is under way; export the picture once it is shown.</source>
        <translation>Kreslení ještě probíhá; obrázek exportujte, až bude zobrazen.</translation>
    </message>
    <message>
        <source>There was not enough memory for this Draw, so it was ended.</source>
        <translation>Pro toto kreslení nebylo dost paměti, a proto bylo ukončeno.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Show control panel</source>
        <translation>Zobrazit ovládací panel</translation>
    </message>
    <message>
        <source>Save the changes to this lesson?</source>
        <translation>Uložit změny této lekce?</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Uložit změny do souboru %1?</translation>
    </message>
    <message>
        <source>Otherwise they are lost.</source>
        <translation>Jinak budou ztraceny.</translation>
    </message>
    <message>
        <source>Export animation</source>
        <translation>Exportovat animaci</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>Animace GIF (*.gif)</translation>
    </message>
    <message>
        <source>A Draw is under way; export the animation once it is shown.</source>
        <translation>Kreslení ještě probíhá; animaci exportujte, až bude obrázek zobrazen.</translation>
    </message>
    <message>
        <source>The file&apos;s name must end in .gif: %1</source>
        <translation>Název souboru musí končit na .gif: %1</translation>
    </message>
    <message>
        <source>An animation has from %1 to %2 frames.</source>
        <translation>Animace má %1 až %2 snímků.</translation>
    </message>
    <message>
        <source>Drawing the frames…</source>
        <translation>Kreslení snímků…</translation>
    </message>
    <message>
        <source>There was not enough memory to export the animation.</source>
        <translation>Na export animace nebylo dost paměti.</translation>
    </message>
    <message>
        <source>The animation was written, but a floating-point fault ended the Draw of at least one frame early: %1</source>
        <translation>Animace byla zapsána, ale chyba výpočtu v pohyblivé řádové čárce předčasně ukončila kreslení aspoň jednoho snímku: %1</translation>
    </message>
    <message>
        <source>Puts %1 into %2 and draws</source>
        <translation>Vloží %1 do pole %2 a nakreslí</translation>
    </message>
    <message>
        <source>Turn Smooth on</source>
        <translation>Zapnout Hladce</translation>
    </message>
    <message>
        <source>Draws the images smooth, broken where they jump</source>
        <translation>Nakreslí obrazy hladce, přerušené tam, kde skáčou</translation>
    </message>
    <message>
        <source>Two real formulas</source>
        <translation>Dva reálné vzorce</translation>
    </message>
    <message>
        <source>w = f(z)</source>
        <translation>w = f(z)</translation>
    </message>
    <message>
        <source>Frames of the morph from 0 to 1:</source>
        <translation>Počet snímků přechodu od 0 do 1:</translation>
    </message>
    <message>
        <source>Frames of %1 from %2 to %3:</source>
        <translation>Počet snímků %1 od %2 do %3:</translation>
    </message>
</context>
<context>
    <name>TDraw2DWindow</name>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Obrázky PNG (*.png)</translation>
    </message>
    <message>
        <source>Export picture…</source>
        <translation>Exportovat obrázek…</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Exportovat obrázek</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Kresby SVG (*.svg)</translation>
    </message>
    <message>
        <source>This window cannot draw its picture as SVG.</source>
        <translation>Toto okno neumí nakreslit svůj obrázek jako SVG.</translation>
    </message>
    <message>
        <source>There was not enough memory to export the picture.</source>
        <translation>Na export obrázku nebylo dost paměti.</translation>
    </message>
    <message>
        <source>Lines and text as on screen, 1:1</source>
        <translation>Čáry a text jako na obrazovce, 1:1</translation>
    </message>
    <message>
        <source>Lines and text as in presentation mode</source>
        <translation>Čáry a text jako v režimu prezentace</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixelů</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>This window cannot draw its picture at another size.</source>
        <translation>Toto okno neumí nakreslit svůj obrázek v jiné velikosti.</translation>
    </message>
    <message>
        <source>GIF images (*.gif)</source>
        <translation>Obrázky GIF (*.gif)</translation>
    </message>
    <message>
        <source>The file&apos;s name must end in .png, .svg or .gif: %1</source>
        <translation>Název souboru musí končit na .png, .svg nebo .gif: %1</translation>
    </message>
</context>
<context>
    <name>TExploreHandlers</name>
    <message>
        <source>Fit window</source>
        <translation>Přizpůsobit okno</translation>
    </message>
    <message>
        <source>Equal axes</source>
        <translation>Stejné osy</translation>
    </message>
</context>
<context>
    <name>TParameterRows</name>
    <message>
        <source>The value of %1 in the formulas</source>
        <translation>Hodnota %1 ve vzorcích</translation>
    </message>
    <message>
        <source>Where the slider and Play of %1 start</source>
        <translation>Kde začíná posuvník a přehrávání %1</translation>
    </message>
    <message>
        <source>Where the slider and Play of %1 end</source>
        <translation>Kde končí posuvník a přehrávání %1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Runs %1 from min to max in 4 s, over and over</source>
        <translation>Projde %1 od min do max za 4 s, stále dokola</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 max</source>
        <translation>%1 max</translation>
    </message>
    <message>
        <source>%1: the min is not less than the max; the slider keeps %2 … %3</source>
        <translation>%1: min není menší než max; posuvník zůstává %2 … %3</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>TPresentationMode</name>
    <message>
        <source>Presentation mode</source>
        <translation>Režim prezentace</translation>
    </message>
    <message>
        <source>Show the panel</source>
        <translation>Zobrazit ovládací panel</translation>
    </message>
</context>
<context>
    <name>TViewSection</name>
    <message>
        <source>View</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Export animation…</source>
        <translation>Exportovat animaci…</translation>
    </message>
</context>
<context>
    <name>ViewOption</name>
    <message>
        <source>labels</source>
        <translation>popisky</translation>
    </message>
    <message>
        <source>the letters A, B, C at the vertices and A&apos;, B&apos;, C&apos; at their images; each edge and its image in one colour</source>
        <translation>písmena A, B, C u vrcholů a A&apos;, B&apos;, C&apos; u jejich obrazů; každá hrana a její obraz jednou barvou</translation>
    </message>
    <message>
        <source>smooth</source>
        <translation>hladce</translation>
    </message>
    <message>
        <source>sample each image until its steps are about 1 px, closed at T = 1, broken at jumps, clipped at the border</source>
        <translation>vzorkovat každý obraz, dokud nejsou kroky asi 1 px, uzavřený v T = 1, přerušený ve skocích, oříznutý na okraji</translation>
    </message>
    <message>
        <source>grid</source>
        <translation>mřížka</translation>
    </message>
    <message>
        <source>about N + 1 light grey lines each way on round numbers (1, 2 or 5 times a power of ten), and their images</source>
        <translation>asi N + 1 světle šedých čar v každém směru na kulatých číslech (1, 2 nebo 5 krát mocnina deseti) a jejich obrazy</translation>
    </message>
    <message>
        <source>morph</source>
        <translation>přechod</translation>
    </message>
    <message>
        <source>draw the images of (1 - AMOUNT) P + AMOUNT P&apos;: 0 is the triangle itself, 1 the map</source>
        <translation>kreslit obrazy (1 - MÍRA) P + MÍRA P&apos;: 0 je samotný trojúhelník, 1 zobrazení</translation>
    </message>
    <message>
        <source>fit</source>
        <translation>přizpůsobit</translation>
    </message>
    <message>
        <source>a window with tidy bounds that holds the triangle and its image with a 10 % margin</source>
        <translation>okno s úhlednými mezemi, které pojme trojúhelník i jeho obraz s 10% okrajem</translation>
    </message>
    <message>
        <source>equal</source>
        <translation>stejné</translation>
    </message>
    <message>
        <source>one unit as long on x as on y: the narrower direction is widened about its centre</source>
        <translation>jednotka stejně dlouhá na x jako na y: užší směr se rozšíří kolem svého středu</translation>
    </message>
    <message>
        <source>axes</source>
        <translation>osy</translation>
    </message>
    <message>
        <source>readable: plain numbers on round steps that never overlap, along the frame when an axis is off the picture; classic: the red axes with a power of ten</source>
        <translation>čitelné: prostá čísla v kulatých krocích, která se nikdy nepřekrývají, podél okraje, když je osa mimo obrázek; klasické: červené osy s mocninou deseti</translation>
    </message>
    <message>
        <source>classic</source>
        <translation>klasické</translation>
    </message>
    <message>
        <source>readable</source>
        <translation>čitelné</translation>
    </message>
    <message>
        <source>fill</source>
        <translation>výplň</translation>
    </message>
    <message>
        <source>the image of the triangle&apos;s inside, light where the map stretches area and dark where it squeezes it, orange where it reverses orientation, darker where covered twice; the fold curve dashed</source>
        <translation>vnitřek obrazu trojúhelníku, světlý tam, kde zobrazení plochu roztahuje, a tmavý tam, kde ji stlačuje, oranžový tam, kde obrací orientaci, tmavší tam, kde je pokrytý dvakrát; křivka přehybu čárkovaně</translation>
    </message>
</context>
</TS>
