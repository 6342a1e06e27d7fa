/*
 * Derives the status bar's texts from the state alone: a message with its tone, and a separate
 * link-trouble text with its flag.
 */
#include "link/StatusLine.h"

#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"

namespace varmex {

StatusLine statusMessage(const State& s) {
  const int language = s.shell.LangIndex;
  // An incomplete profile outranks a wrong version: with both names set, only the incomplete one
  // is shown.
  if (!s.selection.incompleteProfile.empty())
    return {appText(language, AppText::ProfileIncomplete, {s.selection.incompleteProfile}), StatusTone::Warning};
  if (!s.selection.wrongVersionProfile.empty())
    return {appText(language, AppText::ProfileWrongVersion,
                    {s.selection.wrongVersionProfile, versionText(s.device.DeviceVersion),
                     translate(s, Row::WrongVersion)}),
            StatusTone::Warning};
  return {s.shell.statusText, StatusTone::Plain};
}

std::string linkTroubleText(const State& s) {
  const int language = s.shell.LangIndex;
  // A lost port outranks silence, so only one trouble text shows at a time.
  if (s.link.portLost)
    return appText(language, AppText::DeviceDisconnected, {translate(s, Row::DeviceLost), s.link.lostPortName});
  if (s.silence.silentSeconds > 0)
    return appText(language, AppText::NoDataFor, {std::to_string(s.silence.silentSeconds)});
  return {};
}

bool linkDown(const State& s) { return s.link.portLost || s.silence.silentSeconds > 0; }

}  // namespace varmex
