// How a dynamic contract is kept in a document (its initial and tool levels) and how it dumps itself.

#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrContractDynamic.h"

namespace {

using namespace QORMfTraceManip;

/// The first integer of the stream: the form that holds an initial and a tool level.
constexpr std::int32_t kFeaturesForm = 2;
constexpr std::size_t kFeaturesOctets = 12;
constexpr HRESULT kContainerNotLoaded = static_cast<HRESULT>(0x80040A10);

const char* FlagText(unsigned char flag, const char* name, const char* negation) { return flag ? name : negation; }

}  // namespace

HRESULT QORZvrContractDynamic::StreamFeatures(_SEQUENCE_octet& octets) {
  octets.assign(kFeaturesOctets, 0);
  int position = 0;
  if (const HRESULT written = StreamInteger(octets, position, kFeaturesForm); FAILED(written)) return written;
  QORZvrSpecLevel initial;
  if (const HRESULT read = GetCacheInitial(initial); FAILED(read)) return read;
  if (const HRESULT written = StreamFeature(octets, position, initial); FAILED(written)) return written;
  QORZvrSpecLevel tool;
  if (const HRESULT read = GetCacheTool(tool); FAILED(read)) return read;
  return StreamFeature(octets, position, tool);
}

HRESULT QORZvrContractDynamic::UnstreamFeatures(_SEQUENCE_octet& octets, QORINamingContext_var& context,
                                                QORDocument* document) {
  int position = 0;
  std::int32_t form = 0;
  if (FAILED(UnstreamInteger(octets, position, form)) || form != kFeaturesForm) return E_FAIL;
  QORZvrSpecLevel initial;
  const HRESULT initialRead = UnstreamFeature(octets, position, context, document, initial);
  if (initialRead == kContainerNotLoaded) return kContainerNotLoaded;
  if (FAILED(initialRead) || !initial.HasInformation()) return E_FAIL;
  SetCacheInitial(initial);
  QORZvrSpecLevel tool;
  const HRESULT toolRead = UnstreamFeature(octets, position, context, document, tool);
  if (toolRead == kContainerNotLoaded) return kContainerNotLoaded;
  if (FAILED(toolRead) || !tool.HasInformation()) return E_FAIL;
  SetCacheTool(tool);
  return S_OK;
}

void QORZvrContractDynamic::Dump(int level) {
  QORMfTrace& out = QORMfTrace::trace;
  const bool full = level == 0 || level == 1;
  const bool brief = level == 10 || level == 11;
  if (!full && !brief) return;
  const char* flags[] = {FlagText(booleanSensitive_, "BooleanSensitive", "not BooleanSensitive"),
                         FlagText(sensitive3D_, "3DSensitive", "not 3DSensitive"),
                         FlagText(viewSensitive_, "ViewSensitive", "not ViewSensitive")};
  QORUnicodeString text;
  if (full) {
    out.Margin(0);
    out << comment << red << enter << "--- Dump QORZvrContractDynamic -----------------" << endl;
    out << comment << " " << flags[0] << ", " << flags[1] << ", " << flags[2] << endl;
    DumpContract(level + 10, text);
    out << text << endl;
    if (As<QORIZvrContractPrivate>(QORBaseUnknown_var(static_cast<QORIZvrContractPrivate*>(this)))) {
      QORZvrSpecLevel initial, resolution, tool;
      GetCacheInitial(initial);
      GetCacheResolutionLevel(resolution);
      GetCacheTool(tool);
      out << "Cache Initial Feat : #" << initial.GetDiezele() << endl;
      out << "Cache Resolution Feat : #" << resolution.GetDiezele() << endl;
      out << "Cache Resolution Tool : #" << tool.GetDiezele() << endl;
    }
    out << comment << red << leave << "--- Dump QORZvrContractDynamic -----------------" << endl;
    return;
  }
  out << comment << " Dynamic " << flags[0] << ", " << flags[1] << ", " << flags[2] << endl;
  DumpContract(level, text);
  out << text << endl;
}
