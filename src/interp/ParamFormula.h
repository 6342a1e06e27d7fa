#pragma once
#include <span>
#include <string>

#include "core/Bytes.h"
#include "formula/TMathParser.h"

namespace varmex {

// Evaluates a profile formula after replacing its byte placeholders (a1, a2, ...): in mode 1 from `data`
// (a whole command frame; aN is element N + 4 + offset, up to the end of the payload the frame declares: its
// CRC is never read), in any other mode from `memoryImage` (element N + offset). Clears the engine's error
// first; exceptions of the engine pass out.
Extended CalcParamFormula(TMathParser& parser, const std::string& formula, int mode, int offset, const Bytes& data,
                          const Bytes& memoryImage);

// Replaces every placeholder of `formula` by the decimal value of its byte from `source`, where placeholder
// aN reads element N + `shift`. A placeholder whose number is not a 32-bit integer, or whose element lies
// outside `source`, stays in the text: the engine then reads it as an unknown name (error 1), so a formula
// that refers past the received bytes shows as an error instead of a plausible 0.
std::string ReplacePlaceholder(const std::string& formula, std::span<const uint8_t> source, long long shift);

// The bytes of a command frame a placeholder may read: the header and the payload it declares, as far as the
// frame holds them. Its CRC is no data.
std::span<const uint8_t> frameData(const Bytes& frame);

}  // namespace varmex
