// The release a document is saved for: setting a backward save, the targeted version and the comparison of releases.

#include "Host/Documents/QORGnVersionManagement.h"

#include <cctype>
#include <string>

namespace {

struct Target {
  int mode = QORGnVersionManagement::None;
  std::string label;
};

Target& CurrentTarget() {
  static Target target;
  return target;
}

/// Teka came first.
int GenerationRank(const std::string& label) {
  if (label.find("Teka") != std::string::npos) return 0;
  if (label.find("Lumo") != std::string::npos) return 1;
  return -1;
}

}  // namespace

QORString QORGnVersionManagement::GetTargetedVersion() {
  const Target& target = CurrentTarget();
  return QORString(target.mode == None ? Current : target.label.c_str());
}

int QORGnVersionManagement::GetBackwardSaveMode() { return CurrentTarget().mode; }

int QORGnVersionManagement::IsQorback() { return CurrentTarget().mode == Lumo ? 1 : 0; }

void QORGnVersionManagement::SetBackwardSave(int mode, const char* label) {
  Target& target = CurrentTarget();
  target.mode = mode == Lumo || mode == Teka ? mode : None;
  target.label = target.mode == None || !label ? std::string() : std::string(label);
}

int QORGnVersionManagement::ReleaseNumber(const QORString& label) {
  const std::string text = label.Str();
  const auto r = text.rfind('R');
  if (r == std::string::npos || r + 1 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[r + 1])))
    return -1;
  int number = 0;
  for (auto at = r + 1; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
    number = number * 10 + (text[at] - '0');
  return number;
}

int QORGnVersionManagement::Compare(const QORString& label, const QORString& reference) {
  const int generation = GenerationRank(label.Str()), referenceGeneration = GenerationRank(reference.Str());
  if (generation != referenceGeneration) return generation < referenceGeneration ? -1 : 1;
  const int release = ReleaseNumber(label), referenceRelease = ReleaseNumber(reference);
  if (release == referenceRelease) return 0;
  return release < referenceRelease ? -1 : 1;
}
