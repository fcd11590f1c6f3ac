#pragma once
// Rich text files of the kinds that word processors and editors write, with Japanese text.

namespace lmv::test::rtf {

// A small editor on a Japanese desktop: code page 932 for the document, a font with
// character set 128 whose name is itself spelt in Shift-JIS bytes, each character two
// "\'hh" bytes (some with a second byte that is a backslash or a letter), and "\u" with a
// one-byte fallback for a character that has no code in the page.
inline constexpr char kEditorJapanese[] =
    R"RTF({\rtf1\ansi\ansicpg932\deff0\nouicompat\deflang1033\deflangfe1041{\fonttbl{\f0\fnil\fcharset128 \'82\'6c\'82\'72 \'83\'53\'83\'56\'83\'62\'83\'4e;}{\f1\fnil\fcharset0 Calibri;}}
{\colortbl ;\red255\green0\blue0;}
{\*\generator Riched20 10.0.19041}\viewkind4\uc1 
\pard\sa200\sl276\slmult1\f0\fs22\lang1041\'93\'fa\'96\'7b\'8c\'ea\'82\'cc\'83\'65\'83\'4c\'83\'58\'83\'67\f1\lang1033  abc\par
\f0\lang1041\'83\'5c\'83\'74\'83\'67\'95\'5c\'8e\'a6\'83A\cf1\b\'91\'be\'8e\'9a\cf0\b0\u9730?\par
}
)RTF";
inline constexpr char16_t kEditorJapaneseText[] = u"日本語のテキスト abc\nソフト表示ア太字☂";

// A word processor: the document's code page is 932, "\uc2" before Unicode characters
// whose fallback is a two-byte "？", Japanese runs in theme fonts of character set 128
// chosen with "\dbch\f" or "\loch\f", Latin runs in a font of character set 0, and the
// destinations such a program writes around the text: style sheet, information, header,
// footer, field instruction with its result, pictures, theme and data stores.
inline constexpr char kWordProcessorJapanese[] =
    R"RTF({\rtf1\adeflang1025\ansi\ansicpg932\uc2\adeff31507\deff0\stshfdbch31505\stshfloch31506\stshfhich31506\stshfbi31507\deflang1033\deflangfe1041\themelang1033\themelangfe1041\themelangcs0{\fonttbl{\f0\fbidi \froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;}
{\f11\fbidi \fmodern\fcharset128\fprq1{\*\panose 02020609040205080304}\'82\'6c\'82\'72 \'96\'be\'92\'a9{\*\falt MS Mincho};}
{\fdbminor\f31505\fbidi \froman\fcharset128\fprq1{\*\panose 02020609040205080304}\'82\'6c\'82\'72 \'96\'be\'92\'a9{\*\falt MS Mincho};}
{\fhiminor\f31506\fbidi \froman\fcharset0\fprq2{\*\panose 02040604050505020304}Century;}}
{\colortbl;\red0\green0\blue0;\red0\green0\blue255;}
{\*\defchp \fs21\kerning2\loch\af31506\hich\af31506\dbch\af31505 }
{\stylesheet{\qj \li0\ri0\nowidctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0 \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \fs21\lang1033\langfe1041\kerning2\loch\f31506\hich\af31506\dbch\af31505\cgrid\langnp1033\langfenp1041 \snext0 \sqformat \spriority0 Normal;}
{\s1\qj \li0\ri0\keepn\nowidctlpar\wrapdefault\aspalpha\aspnum\faauto\outlinelevel0\adjustright\rin0\lin0\itap0 \rtlch\fcs1 \af0\afs24\alang1025 \ltrch\fcs0 \fs24\lang1033\langfe1041\kerning2\loch\f31502\hich\af31502\dbch\af31501\cgrid\langnp1033\langfenp1041 \sbasedon0 \snext0 \slink15 \sqformat \spriority9 heading 1;}}
{\*\rsidtbl \rsid1127245\rsid5923470}{\mmathPr\mmathFont34\mbrkBin0\mbrkBinSub0\msmallFrac0\mdispDef1\mlMargin0\mrMargin0\mdefJc1\mwrapIndent1440\mintLim0\mnaryLim1}
{\info{\title \'8c\'a9\'8f\'6f\'82\'b5}{\author \'8e\'52\'93\'63}{\operator \'8e\'52\'93\'63}{\creatim\yr2024\mo1\dy2\hr3\min4}{\revtim\yr2024\mo1\dy2\hr3\min5}{\version1}{\edmins1}{\nofpages1}{\nofwords2}{\nofchars14}{\*\company Example}{\nofcharsws15}{\vern105}}
{\*\xmlnstbl {\xmlns1 http://schemas.microsoft.com/office/word/2003/wordml}}
\paperw11906\paperh16838\margl1701\margr1701\margt1985\margb1701\gutter0\ltrsect 
\widowctrl\ftnbj\aenddoc\trackmoves0\trackformatting1\donotembedsysfont1\relyonvml0\donotembedlingdata0\grfdocevents0\validatexml1\showplaceholdtext0\ignoremixedcontent0\saveinvalidxml0\showxmlerrors1\noxlattoyen
\expshrtn\noultrlspc\dntblnsbdb\nospaceforul\formshade\horzdoc\dgmargin\dghspace180\dgvspace180\dghorigin1701\dgvorigin1985\dghshow0\dgvshow2
\jcompress\lnongrid\viewkind1\viewscale100\splytwnine\ftnlytwnine\htmautsp\useltbaln\alntblind\lytcalctblwd\lyttblrtgr\lnbrkrule\nobrkwrptbl\snaptogridincell\allowfieldendsel\wrppunct
\asianbrkrule\rsidroot5923470\newtblstyruls\nogrowautofit\usenormstyforlist\noindnmbrts\felnbrelev\nocxsptable\indrlsweleven\noafcnsttbl\afelev\utinl\hwelev\spltpgpar\notcvasp\notbrkcnstfrctbl\notvatxbx\krnprsnet\cachedcolbal \nouicompat \fet0
{\*\wgrffmtfilter 2450}\nofeaturethrottle1\ilfomacatclnup0{\*\ftnsep \ltrpar \pard\plain \ltrpar\qj \li0\ri0\nowidctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0 \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \fs21\lang1033\langfe1041\kerning2\loch\af31506\hich\af31506\dbch\af31505\cgrid\langnp1033\langfenp1041 {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid5923470 \chftnsep 
\par }}\ltrpar \sectd \ltrsect\linex0\headery851\footery992\colsx425\endnhere\sectlinegrid360\sectspecifyl\sftnbj {\header \ltrpar \pard\plain \ltrpar\s17\qj \li0\ri0\nowidctlpar\tqc\tx4252\tqr\tx8504\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0 \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \fs21\lang1033\langfe1041\kerning2\loch\af31506\hich\af31506\dbch\af31505\cgrid\langnp1033\langfenp1041 {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid5923470 \hich\af31506\dbch\af31505\loch\f31506 Header}{\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid5923470 
\par }}{\footer \ltrpar \pard\plain \ltrpar\s18\qj \li0\ri0\nowidctlpar\wrapdefault\faauto\rin0\lin0\itap0 {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid5923470 \hich\af31506\dbch\af31505\loch\f31506 Footer
\par }}{\*\pnseclvl1\pnucrm\pnstart1\pnindent720\pnhang {\pntxta \dbch .}}
\pard\plain \ltrpar\s1\qj \li0\ri0\keepn\nowidctlpar\wrapdefault\aspalpha\aspnum\faauto\outlinelevel0\adjustright\rin0\lin0\itap0\pararsid5923470 \rtlch\fcs1 \af0\afs24\alang1025 \ltrch\fcs0 \fs24\lang1033\langfe1041\kerning2\loch\af31502\hich\af31502\dbch\af31501\cgrid\langnp1033\langfenp1041 {\rtlch\fcs1 \af0 \ltrch\fcs0 \b\insrsid5923470 \hich\af31502\dbch\af31501\loch\f31502 \loch\af31502\hich\af31502\dbch\f31505 \'8c\'a9\'8f\'6f\'82\'b5}{\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid5923470 
\par }\pard\plain \ltrpar\qj \li0\ri0\nowidctlpar\wrapdefault\aspalpha\aspnum\faauto\adjustright\rin0\lin0\itap0\pararsid5923470 \rtlch\fcs1 \af0\afs22\alang1025 \ltrch\fcs0 \fs21\lang1033\langfe1041\kerning2\loch\af31506\hich\af31506\dbch\af31505\cgrid\langnp1033\langfenp1041 {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid5923470 \hich\af31505\dbch\af31505\loch\f31505 \'82\'b1\'82\'f1\'82\'c9\'82\'bf\'82\'cd\'81\'41}{\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid5923470 \hich\af31506\dbch\af31505\loch\f31506 Word }{\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid5923470 \loch\af31506\hich\af31506\dbch\f31505 \u8364\'81\'48\u9731\'81\'48\'95\'5c}{\field{\*\fldinst {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid5923470 \hich\af31506\dbch\af31505\loch\f31506  HYPERLINK "http://example.com/" }}{\fldrslt {\rtlch\fcs1 \af0 \ltrch\fcs0 \cf2\ul\insrsid5923470 \hich\af31506\dbch\af31505\loch\f31506 link}}}\sectd \ltrsect\linex0\headery851\footery992\colsx425\endnhere\sectlinegrid360\sectspecifyl\sftnbj {\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid5923470 {\*\shppict{\pict{\*\picprop\shplid1025{\sp{\sn shapeType}{\sv 75}}}\picscalex100\picscaley100\piccropl0\piccropr0\piccropt0\piccropb0\picw100\pich100\picwgoal57\pichgoal57\pngblip\bliptag255{\*\blipuid 0123456789abcdef0123456789abcdef}89504e470d0a1a0a0000000d49484452}}{\nonshppict{\pict\picscalex100\picscaley100\picw100\pich100\picwgoal57\pichgoal57\wmetafile8\bliptag255 0100090000037800000000004e00}}}{\rtlch\fcs1 \af0 \ltrch\fcs0 \insrsid5923470 
\par }{\*\themedata 504b030414000600080000002100e9de0fbfff0000001c020000130000005b436f6e74656e745f54797065735d2e786d6c}
{\*\colorschememapping 3c3f786d6c2076657273696f6e3d22312e302220656e636f64696e673d225554462d3822207374616e64616c6f6e653d22796573223f3e}
{\*\latentstyles\lsdstimax376\lsdlockeddef0\lsdsemihiddendef0\lsdunhideuseddef0\lsdqformatdef0\lsdprioritydef99{\lsdlockedexcept \lsdqformat1 \lsdpriority0 \lsdlocked0 Normal;\lsdqformat1 \lsdpriority9 \lsdlocked0 heading 1;}}
{\*\datastore 01050000020000001800000004d73786d6c0000000000000000000000000000}}
)RTF";
inline constexpr char16_t kWordProcessorJapaneseText[] = u"見出し\nこんにちは、Word €☃表link";

// A desktop editor of another system: a font table without inner groups, a document in
// code page 1252 whose Japanese font brings character set 128 for its bytes, "\uc0" with
// "\u" characters, and a backslash before a line end for each new paragraph.
inline constexpr char kDesktopEditorJapanese[] =
    "{\\rtf1\\ansi\\ansicpg1252\\cocoartf2761\n"
    "\\cocotextscaling0\\cocoplatform0{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;"
    "\\f1\\fnil\\fcharset128 HiraginoSans-W3;}\n"
    "{\\colortbl;\\red255\\green255\\blue255;}\n"
    "{\\*\\expandedcolortbl;;}\n"
    "\\paperw11900\\paperh16840\\margl1440\\margr1440\\vieww11520\\viewh8400\\viewkind0\n"
    "\\pard\\tx566\\tx1133\\pardirnatural\\partightenfactor0\n"
    "\n"
    "\\f0\\fs24 \\cf0 Caf\\'e9 \n"
    "\\f1 \\'82\\'b1\\'82\\'f1\\'82\\'c9\\'82\\'bf\\'82\\'cd\n"
    "\\f0 \\\n"
    "\\uc0\\u26085 \\u26412  end}";
inline constexpr char16_t kDesktopEditorJapaneseText[] = u"Café こんにちは\n日本 end";

} // namespace lmv::test::rtf
