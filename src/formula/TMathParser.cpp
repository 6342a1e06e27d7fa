/*
 * Builds the parser and maps its numeric error codes to messages. Codes 0 to 15, 101 to 106 and
 * the step-limit and nesting codes each have a fixed message; any other code gets the generic
 * default.
 */
#include "formula/TMathParser.h"

#include "core/TextCodec.h"

namespace varmex {

// Reserves capacity for the formula text only; it sets no content.
TMathParser::TMathParser() { parseText_.reserve(64); }
TMathParser::~TMathParser() = default;

std::string TMathParser::GetPrgError(int ErrCode) const {
  switch (ErrCode) {
    case 0: return "Ошибок нет";
    case 1: return "Переменная не найдена";
    case 2: return "Ожидается присваивание (=)";
    case 3: return "Ожидается идентификатор";
    case 4: return "Неизвестный идентификатор";
    case 5: return "Ожидается \"(\"";
    case 6: return "Ошибка в операторе сравнения или сдвига";
    case 7: return "Ожидается \"{\"";
    case 8: return "Ожидается \")\"";
    case 9: return "Ожидается \";\"";
    // doInclude stores the file name before reading it and keeps it on failure, so this message
    // names the file that could not be read.
    case 10: return "Ошибка чтения вложеного файла \"" + prgIncludeFile_ + "\"";
    case 11: return "Ожидается \"}\"";
    case 12: return "Break или Continue должны быть внутри цикла";
    case 13: return "Ожидается UNTIL";
    case 14: return "Несоответствие скобок в условии UNTIL";
    case 15: return "ожидается '";
    case 101: return "Синтаксическая ошибка в выражении";
    case 102: return "Ошибка в количестве скобок";
    case 103: return "Деление на 0";
    case 104: return "Ошибка при извлечении корня";
    case 105: return "Ошибка в логарифме";
    case 106: return "Ошибка с плавающей точкой";
    case kErrorStepLimit: return "Превышено число шагов программы";
    case kErrorNesting: return "Слишком глубокая вложенность блоков";
    // Code 16, which PRINT raises for a missing separator, falls here too.
    default: return "Неизвестная ошибка";
  }
}

}  // namespace varmex
