// The records of the B-rep mode container: its head, tools and features, their index and lookup.

#include "Kivaform/QORZvrBrepMAccess/QORZvrBRepModeContData.h"

#include "Host/Runtime/QORMetaClass.h"

// Keeps a part's tools and features as flat records, each list paired with an index from number to
// record. The lists hold the records through handles while the indexes hold bare pointers, so
// emptying or replacing a list also clears its index. The head carries a version and the infos,
// whose first entry is the part's number and is read by the tool queries. A rebuild has to start
// with Clear, which resets the head as well.
QOR_REGISTER(QORZvrBRepModeContData)
    .Kind(2)
    .Extends("QORBRepModeContainer")
    .Component("Kivaform")
    .Answers<QORIZvrBRepModeContData>();
QOR_REGISTER(QORZvrBRepModeContHead);
QOR_REGISTER(QORZvrBRepModeContTool);
QOR_REGISTER(QORZvrBRepModeContFeature);
QOR_REGISTER(QORZvrBRepModeContAxis);
QOR_REGISTER(QORZvrBRepModeContSubElement);

HRESULT QORZvrBRepModeContHead::SetInfos(const QORRawCollint* infos) {
  if (!infos) return E_FAIL;
  infos_ = *infos;
  return S_OK;
}

// A second call fails and keeps the first value; -1 is the unset mark that Reset restores.
HRESULT QORZvrBRepModeContHead::SetVersionOnce(std::int32_t version) {
  if (version_ != -1) return E_FAIL;
  version_ = version;
  return S_OK;
}

void QORZvrBRepModeContHead::Reset() {
  version_ = -1;
  infos_.RemoveAll();
}

// Returns -1 for a negative key, 0 when the key already has a record and 1 when the record was
// entered. The first record wins: once 12 is entered, a second Enter with 12 returns 0 and
// Locate(12) still gives the first record. A key held with a null pointer is filled instead.
int QORZvrBRepModeContData::Index::Enter(int key, void* record) {
  if (key < 0) return -1;
  auto [place, entered] = records_.try_emplace(key, record);
  if (entered) return 1;
  if (place->second) return 0;
  place->second = record;
  return 1;
}

void* QORZvrBRepModeContData::Index::Locate(int key) const {
  const auto found = records_.find(key);
  return found == records_.end() ? nullptr : found->second;
}

// The head exists from construction on and SetHead refuses null, which lets Clear and the queries
// use it without a test.
QORZvrBRepModeContData::QORZvrBRepModeContData() : head_(QORMake<QORZvrBRepModeContHead>()) {}

QORZvrBRepModeContData::~QORZvrBRepModeContData() { Clear(); }

HRESULT QORZvrBRepModeContData::SetHead(QORZvrBRepModeContHead* head) {
  if (!head) return E_FAIL;
  head_ = QORZvrBRepModeContHead_var(head);
  return S_OK;
}

namespace {

/// Replaces a record list by a copy of the given one and rebuilds its index from the new records, so that
/// the index never keeps pointing at the records just released.
template <typename Records, typename Index, typename NumberOf>
HRESULT ReplaceIndexedList(Records& list, const Records* given, Index& index, NumberOf numberOf) {
  if (!given) return E_FAIL;
  // The copy comes before the emptying because the given list may be the very one being replaced.
  const Records copy = *given;
  list.RemoveAll();
  index.Clear();
  list = copy;
  for (const auto& record : list) index.Enter(numberOf(*record), record.Get());
  return S_OK;
}

}  // namespace

HRESULT QORZvrBRepModeContData::SetToolList(QORZvrBRepModeContTools* tools) {
  return ReplaceIndexedList(tools_, tools, toolIndex_,
                            [](const QORZvrBRepModeContTool& tool) { return tool.toolNumber; });
}

HRESULT QORZvrBRepModeContData::SetFeatureList(QORZvrBRepModeContFeatures* features) {
  return ReplaceIndexedList(features_, features, featureIndex_,
                            [](const QORZvrBRepModeContFeature& feature) { return feature.featureNumber; });
}

// Only a negative key fails; a number already indexed passes as S_OK with the earlier record kept.
// The index takes no ownership.
HRESULT QORZvrBRepModeContData::IndexFeature(QORZvrBRepModeContFeature* feature, int key) {
  return featureIndex_.Enter(key, feature) < 0 ? E_FAIL : S_OK;
}

QORZvrBRepModeContFeature* QORZvrBRepModeContData::LocateFeature(int number) {
  return static_cast<QORZvrBRepModeContFeature*>(featureIndex_.Locate(number));
}

HRESULT QORZvrBRepModeContData::IndexTool(QORZvrBRepModeContTool* tool, int key) {
  return toolIndex_.Enter(key, tool) < 0 ? E_FAIL : S_OK;
}

QORZvrBRepModeContTool* QORZvrBRepModeContData::LocateTool(int number) {
  return static_cast<QORZvrBRepModeContTool*>(toolIndex_.Locate(number));
}

// The record joins the list even when its key is negative, as for the separators of a four-record
// group, which are stored but cannot be located by number.
void QORZvrBRepModeContData::AddFeature(QORZvrBRepModeContFeature* feature, int key) {
  features_.Append(QORZvrBRepModeContFeature_var(feature));
  IndexFeature(feature, key);
}

HRESULT QORZvrBRepModeContData::Clear() {
  head_->Reset();
  tools_.RemoveAll();
  features_.RemoveAll();
  toolIndex_.Clear();
  featureIndex_.Clear();
  return S_OK;
}

// Lists count from 1, so infos[1] is the part's number. The part itself, and any number while the
// infos are empty, get E_FAIL. A tool counts as without result only when both result numbers are
// -1.
HRESULT QORZvrBRepModeContData::IsToolWithoutResult(int number, bool& without) {
  without = false;
  const QORRawCollint& infos = head_->GetInfos();
  if (infos.Size() == 0 || number == infos[1]) return E_FAIL;
  const QORZvrBRepModeContTool* tool = LocateTool(number);
  without = tool && tool->mainResult == -1 && tool->unfoldedResult == -1;
  return S_OK;
}

// The status and the flag agree here: a tool without result gives E_FAIL, not S_OK with false.
HRESULT QORZvrBRepModeContData::IsToolWithResult(int number, bool& with) {
  with = false;
  bool without = false;
  if (FAILED(IsToolWithoutResult(number, without)) || without) return E_FAIL;
  with = true;
  return S_OK;
}

// Appends one row per tool in list order without emptying the columns first, so entries at the
// same position belong together only if the columns had equal lengths on entry.
HRESULT QORZvrBRepModeContData::GetToolColumns(QORRawCollint* numbers, QORRawCollint* mainResults,
                                               QORRawCollint* unfoldedResults, QORRawCollint* fathers,
                                               QORRawCollint* stamps) {
  if (!numbers || !mainResults || !unfoldedResults || !fathers || !stamps) return E_FAIL;
  for (const QORZvrBRepModeContTool_var& tool : tools_) {
    numbers->Append(tool->toolNumber);
    mainResults->Append(tool->mainResult);
    unfoldedResults->Append(tool->unfoldedResult);
    fathers->Append(tool->fatherBody);
    stamps->Append(tool->updateStamp);
  }
  return S_OK;
}
