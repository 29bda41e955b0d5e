// Saving and reading the B-rep mode container's records with the part document.

#include "Kivaform/QORZvrBrepMAccess/QORZvrBRepModeContStream.h"

#include <optional>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORILoadMode.h"
#include "Host/Modeler/Errors/QORMfErrorKeys.h"
#include "Host/Runtime/QORSession.h"
#include "Host/Runtime/QORWindowsFormat.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"

// Turns the container's records into a flat run of 32-bit integers and back. The integers form
// blocks, each led by its length, and the version in the head block decides which blocks are
// present. Stream refreshes the data when it may, and WriteData fills an IntegerWriter. ReadStream
// has ReadLayout check the whole stream before the data is cleared, then fills head, tools,
// features and sketches in that order, because sketches are attached to features found by number.
// Block order is the format itself, so WriteData and ReadLayout have to be changed together.
QOR_REGISTER(QORZvrBRepModeContStream)
    .Kind(2)
    .Extends("QORBRepModeContainer")
    .Component("Kivaform")
    .Answers<QORIStream>();

using QORMfTraceManip::endl;

namespace {

constexpr const char* kFeatureContainer = "QORPrtCont";
/// The number of blocks of the sketch section, which the section's first integer gives.
constexpr std::int32_t kSketchBlocks = 7;

/// The integers of a stream area, each read through the stored byte order; positions outside read as none.
class IntegerArea {
 public:
  // Keeps a pointer into the area's buffer, so the area must outlive this object. The division
  // drops one to three trailing bytes: a buffer of one byte counts as no integers.
  explicit IntegerArea(const QORStreamArea& area)
      : bytes_(area.GetBuffer()), count_(static_cast<int>(area.GetLength() / 4)) {}
  int Count() const { return count_; }
  std::optional<std::int32_t> At(int position) const {
    if (position < 0 || position >= count_) return std::nullopt;
    return QORLoadInt32(bytes_ + 4 * static_cast<std::size_t>(position));
  }

 private:
  const std::uint8_t* bytes_;
  int count_;
};

/// A block of the stream: where its integers start and how many there are.
struct Block {
  int start = 0;
  int length = 0;
  // The optional is dereferenced without a test, so the index must be from 0 to length - 1. Blocks
  // made by BlockReader lie inside the area, which makes such an index valid.
  std::int32_t operator()(const IntegerArea& area, int index) const { return *area.At(start + index); }
};

/// Walks the blocks of a stream, checking that each lies inside it.
class BlockReader {
 public:
  // Holds the area by reference; the area must live as long as the reader.
  explicit BlockReader(const IntegerArea& area) : area_(area) {}
  /// The next block; none when its length is not below the stream's count or it runs past the end.
  std::optional<Block> Next() {
    // With the integers 2, 7, 9, 0 the first call gives start 1 and length 2 and moves to position
    // 3; the second gives start 4 and length 0 and moves to the end, where a third finds nothing.
    const std::optional<std::int32_t> length = area_.At(position_);
    // A huge or negative stored length is turned away here, before it is added to the start.
    if (!length || *length < 0 || *length >= area_.Count()) return std::nullopt;
    const Block block{position_ + 1, *length};
    if (block.start + block.length > area_.Count()) return std::nullopt;
    // The position moves only once the block is accepted, so a failed call leaves the reader where
    // it was.
    position_ = block.start + block.length;
    return block;
  }
  /// Passes one integer (the count that opens the sketch section).
  bool Skip() {
    if (!area_.At(position_)) return false;
    ++position_;
    return true;
  }
  int Position() const { return position_; }

 private:
  const IntegerArea& area_;
  int position_ = 0;
};

/// The blocks of a stream as its version lays them out.
struct Layout {
  // Blocks that a version does not have keep length 0. Calling one of them would read from the
  // start of the stream, so the readers test the version or the length first.
  Block head, toolNumbers, mainResults, unfoldedResults, toolResultOuts, lastChildren, fathers, stamps;
  Block featureNumbers, associatedTools, sortingNumbers;
  Block axisFeatures, axisStamps, axisNumbers, axisCounts, names, subStamps, subNumbers;
  std::int32_t version = -1;
  bool hasSketch = false;
};

/// Writes integers and length-prefixed blocks at the end of a buffer.
class IntegerWriter {
 public:
  void Put(std::int32_t value) { values_.push_back(value); }
  // An empty list still writes its length, 0. Leaving it out would shift every later block by one
  // place for the reader.
  template <class Values>
  void PutBlock(const Values& values) {
    Put(static_cast<std::int32_t>(values.size()));
    for (const std::int32_t value : values) Put(value);
  }
  std::size_t Count() const { return values_.size(); }
  // Bytes go through QORStoreInt32 as the counterpart of QORLoadInt32 in IntegerArea; the two must
  // agree on byte order.
  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> bytes(4 * values_.size());
    for (std::size_t index = 0; index < values_.size(); ++index)
      QORStoreInt32(bytes.data() + 4 * index, values_[index]);
    return bytes;
  }

 private:
  std::vector<std::int32_t> values_;
};

// Gives -1 when the document, its load mode or the state cannot be had. Stream compares the answer
// with QORLoadedLight and nothing else.
int LoadStateOfFeatures(const QORBaseUnknown_var& container) {
  const auto linkable = As<QORILinkableObject>(container);
  const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  const auto loadMode = As<QORILoadMode>(document);
  int state = -1;
  if (!loadMode || FAILED(loadMode->GetContainerLoadState(kFeatureContainer, state))) return -1;
  return state;
}

/// The integers of the data in the stream's order.
bool WriteData(QORIZvrBRepModeContData& data, IntegerWriter& out) {
  const QORZvrBRepModeContHead* head = data.GetHead();
  const QORZvrBRepModeContTools* tools = data.GetToolList();
  const QORZvrBRepModeContFeatures* features = data.GetFeatureList();
  // All refusals come before the first Put, so a false return leaves the writer empty.
  if (!head || !tools || !features || head->GetVersion() < 0) return false;
  const std::int32_t version = head->GetVersion();
  // Version and head integers share one block. Version 4 with 12, 0, 40 is written as 4, 4, 12, 0,
  // 40, where the first 4 is the length.
  std::vector<std::int32_t> headValues{version};
  for (const int info : head->GetInfos()) headValues.push_back(info);
  out.PutBlock(headValues);
  // Writes one field of all tools as a block, in list order. The same index in every tool block
  // therefore belongs to the same tool, which is how ReadTools puts the records together again.
  const auto column = [&](std::int32_t QORZvrBRepModeContTool::*field) {
    std::vector<std::int32_t> values;
    for (const QORZvrBRepModeContTool_var& tool : *tools) values.push_back((*tool).*field);
    out.PutBlock(values);
  };
  column(&QORZvrBRepModeContTool::toolNumber);
  column(&QORZvrBRepModeContTool::mainResult);
  column(&QORZvrBRepModeContTool::unfoldedResult);
  if (version >= 3) {
    column(&QORZvrBRepModeContTool::toolResultOut);
    column(&QORZvrBRepModeContTool::lastChild);
  }
  column(&QORZvrBRepModeContTool::fatherBody);
  // Tool and feature stamps share one block, tools first. With 2 tools and 3 features, the first
  // feature's stamp is at index 2; ReadFeatures relies on this offset.
  std::vector<std::int32_t> stamps;
  for (const QORZvrBRepModeContTool_var& tool : *tools) stamps.push_back(tool->updateStamp);
  for (const QORZvrBRepModeContFeature_var& feature : *features) stamps.push_back(feature->updateStamp);
  out.PutBlock(stamps);
  const auto featureColumn = [&](std::int32_t QORZvrBRepModeContFeature::*field) {
    std::vector<std::int32_t> values;
    for (const QORZvrBRepModeContFeature_var& feature : *features) values.push_back((*feature).*field);
    out.PutBlock(values);
  };
  featureColumn(&QORZvrBRepModeContFeature::featureNumber);
  featureColumn(&QORZvrBRepModeContFeature::associatedTool);
  if (version >= 4) featureColumn(&QORZvrBRepModeContFeature::sortingNumber);
  if (version < 1) return true;
  // The first four lists have one entry per axis, the last three one entry per sub-element of all
  // axes in a row. The counts divide the long lists: counts 2, 0, 3 give the third axis the
  // entries 2 to 4.
  std::vector<std::int32_t> axisFeatures, axisStamps, axisNumbers, counts, names, subStamps, subNumbers;
  for (const QORZvrBRepModeContFeature_var& feature : *features) {
    if (!feature->axis) continue;
    const QORZvrBRepModeContAxis& axis = *feature->axis;
    axisFeatures.push_back(feature->featureNumber);
    axisStamps.push_back(axis.axisStamp);
    axisNumbers.push_back(axis.axisNumber);
    counts.push_back(axis.subElements ? axis.subElements->Size() : 0);
    if (axis.subElements)
      for (const QORZvrBRepModeContSubElement_var& subElement : *axis.subElements) {
        names.push_back(subElement->name);
        subStamps.push_back(subElement->stamp);
        subNumbers.push_back(subElement->diezele);
      }
  }
  out.Put(kSketchBlocks);
  for (const auto* values : {&axisFeatures, &axisStamps, &axisNumbers, &counts, &names, &subStamps, &subNumbers})
    out.PutBlock(*values);
  return true;
}

/// The blocks of the stream, or none when it is not a whole, consistent stream.
std::optional<Layout> ReadLayout(const IntegerArea& area) {
  if (area.Count() == 0) return std::nullopt;
  BlockReader reader(area);
  // Every version has at least eight blocks, so eight can be read before the version is known.
  // Which block means what is settled after the head has been looked at.
  std::optional<Block> leading[8];
  for (auto& block : leading)
    if (!(block = reader.Next())) return std::nullopt;
  Layout layout;
  layout.head = *leading[0];
  // The version is the head's first integer, so an empty head block cannot be interpreted.
  if (layout.head.length == 0) return std::nullopt;
  layout.version = layout.head(area, 0);
  const std::int32_t version = layout.version;
  if (version < 0) return std::nullopt;
  layout.toolNumbers = *leading[1];
  layout.mainResults = *leading[2];
  layout.unfoldedResults = *leading[3];
  // From version 3 two blocks stand between the unfolded results and the fathers. That moves the
  // fathers from index 4 to 6 and pushes the feature blocks past the eight already read.
  if (version >= 3) {
    layout.toolResultOuts = *leading[4];
    layout.lastChildren = *leading[5];
    layout.fathers = *leading[6];
    layout.stamps = *leading[7];
    // Declarators in one declaration are initialised from left to right, so the feature numbers
    // are read before their tools, as they were written.
    std::optional<Block> numbers = reader.Next(), tools = reader.Next();
    if (!numbers || !tools) return std::nullopt;
    layout.featureNumbers = *numbers;
    layout.associatedTools = *tools;
    if (version >= 4) {
      std::optional<Block> sorting = reader.Next();
      if (!sorting) return std::nullopt;
      layout.sortingNumbers = *sorting;
    }
  } else {
    layout.fathers = *leading[4];
    layout.stamps = *leading[5];
    layout.featureNumbers = *leading[6];
    layout.associatedTools = *leading[7];
  }
  if (version == 1 && !reader.Next()) return std::nullopt;
  if (version >= 2) {
    // This integer must be present, but its value is not compared with kSketchBlocks.
    if (!reader.Skip()) return std::nullopt;
    // The order here has to match the order in which WriteData puts its seven lists.
    Block* sketch[] = {&layout.axisFeatures, &layout.axisStamps, &layout.axisNumbers, &layout.axisCounts,
                       &layout.names,        &layout.subStamps,  &layout.subNumbers};
    for (Block* block : sketch) {
      std::optional<Block> read = reader.Next();
      if (!read) return std::nullopt;
      *block = *read;
    }
    layout.hasSketch = true;
  }
  // Integers left over after the last expected block mean the stream does not fit its version, and
  // the whole of it is rejected.
  if (reader.Position() != area.Count()) return std::nullopt;
  const int tools = layout.toolNumbers.length;
  // ReadTools and ReadFeatures index these blocks in parallel without bounds tests, so their
  // lengths must agree here. The stamp block may be too short for the features; ReadFeatures
  // decides about that.
  bool agree = layout.mainResults.length == tools && layout.unfoldedResults.length == tools &&
               layout.fathers.length == tools && layout.associatedTools.length == layout.featureNumbers.length &&
               layout.stamps.length >= tools;  // every tool record has its stamp
  if (version >= 3) agree = agree && layout.toolResultOuts.length == tools && layout.lastChildren.length == tools;
  if (version >= 4) agree = agree && layout.sortingNumbers.length == layout.featureNumbers.length;
  if (!agree) return std::nullopt;
  return layout;
}

// The head must have at least one integer, which both calls in ReadStream make sure of.
void ReadHead(const IntegerArea& area, const Block& head, QORZvrBRepModeContHead& into) {
  into.SetVersionOnce(head(area, 0));
  QORRawCollint infos;
  // Index 0 is the version and is left out, so the integer at index 1 becomes position 1 of the
  // list, the part number.
  for (int index = 1; index < head.length; ++index) infos.Append(head(area, index));
  into.SetInfos(&infos);
}

void ReadTools(const IntegerArea& area, const Layout& layout, QORIZvrBRepModeContData& data) {
  QORZvrBRepModeContTools* tools = data.GetToolList();
  tools->RemoveAll();
  for (int index = 0; index < layout.toolNumbers.length; ++index) {
    auto tool = QORMake<QORZvrBRepModeContTool>();
    tool->toolNumber = layout.toolNumbers(area, index);
    tool->mainResult = layout.mainResults(area, index);
    tool->unfoldedResult = layout.unfoldedResults(area, index);
    if (layout.version >= 3) {
      tool->toolResultOut = layout.toolResultOuts(area, index);
      tool->lastChild = layout.lastChildren(area, index);
    }
    const std::int32_t father = layout.fathers(area, index);
    // A tool recorded as its own father is stored as having none. Tool 5 with father 5 gets -1,
    // and GetRootTool then answers 5 instead of failing on a loop.
    tool->fatherBody = father == tool->toolNumber ? -1 : father;
    if (index < layout.stamps.length) tool->updateStamp = layout.stamps(area, index);
    tools->Append(tool);
    // The number has to be set before the record is indexed under it.
    data.IndexTool(tool.Get(), tool->toolNumber);
  }
}

void ReadFeatures(const IntegerArea& area, const Layout& layout, QORIZvrBRepModeContData& data) {
  const int toolCount = layout.toolNumbers.length;
  const int count = layout.featureNumbers.length;
  // From version 3 the stamp block must fit exactly; earlier versions may have a longer one. With
  // 3 tools and 4 features, 8 stamps are used in version 2 but not in version 3. Unused stamps
  // leave the features at their initial updateStamp.
  const bool withStamps =
      layout.version >= 3 ? layout.stamps.length == toolCount + count : layout.stamps.length >= toolCount + count;
  QORZvrBRepModeContFeatures* features = data.GetFeatureList();
  features->RemoveAll();
  // This pass makes and indexes all the records with their numbers; the next one fills in the rest
  // and relates neighbouring records.
  for (int index = 0; index < count; ++index) {
    auto feature = QORMake<QORZvrBRepModeContFeature>();
    feature->featureNumber = layout.featureNumbers(area, index);
    features->Append(feature);
    data.IndexFeature(feature.Get(), feature->featureNumber);
  }
  for (int index = 0; index < count; ++index) {
    // The list counts from 1 and the blocks from 0, hence the shift.
    QORZvrBRepModeContFeature& feature = *(*features)[index + 1];
    const std::int32_t tool = layout.associatedTools(area, index);
    feature.associatedTool = tool;
    if (withStamps) feature.updateStamp = layout.stamps(area, toolCount + index);
    // Not stored in the stream but derived: a feature is a shape exactly when it has a tool.
    feature.isAShape = tool != -1 ? 1 : 0;
    // The closing separator of a group of four: the group's result-out and shape name each other.
    if (tool != -1 && feature.featureNumber == -1 && index >= 3) {
      // Since the list counts from 1, these are the records three and one before the separator.
      // For feature numbers 20, 8, 21, -1 the separator is at index 3: result-out 20 is at list
      // position 1 and shape 21 at position 3, so 21 gets resultOut 20 and 20 gets shape 21.
      QORZvrBRepModeContFeature& resultOut = *(*features)[index - 2];
      QORZvrBRepModeContFeature& shape = *(*features)[index];
      // A group whose result-out number is -1 has none, so neither record is changed.
      if (resultOut.featureNumber != -1) {
        shape.resultOut = resultOut.featureNumber;
        resultOut.shape = shape.featureNumber;
      }
    }
    if (layout.version >= 4) feature.sortingNumber = layout.sortingNumbers(area, index);
  }
}

void ReadSketches(const IntegerArea& area, const Layout& layout, QORIZvrBRepModeContData& data) {
  const int axes = layout.axisFeatures.length;
  const int subElements = layout.names.length;
  // ReadLayout does not compare these lengths. On a mismatch no axis is attached and no warning is
  // raised, while the tools and features already read stay.
  if (layout.axisStamps.length != axes || layout.axisNumbers.length != axes || layout.axisCounts.length != axes ||
      layout.subStamps.length != subElements || layout.subNumbers.length != subElements)
    return;
  // A negative count could make the others add up while they reach past the names.
  long total = 0;
  for (int index = 0; index < axes; ++index) {
    const int own = layout.axisCounts(area, index);
    if (own < 0) return;
    total += own;
  }
  // The counts must use up the names exactly, which keeps the offsets below inside the three
  // sub-element blocks.
  if (total != subElements) return;
  int offset = 0;
  for (int index = 0; index < axes; ++index) {
    const int number = layout.axisFeatures(area, index);
    const int own = layout.axisCounts(area, index);
    QORZvrBRepModeContFeature* feature = data.LocateFeature(number);
    if (feature) {
      auto axis = QORMake<QORZvrBRepModeContAxis>();
      axis->axisStamp = layout.axisStamps(area, index);
      axis->axisNumber = layout.axisNumbers(area, index);
      axis->subElements = std::make_unique<QORZvrBRepModeContSubElements>();
      for (int sub = offset; sub < offset + own; ++sub) {
        auto subElement = QORMake<QORZvrBRepModeContSubElement>();
        subElement->name = layout.names(area, sub);
        subElement->stamp = layout.subStamps(area, sub);
        subElement->diezele = layout.subNumbers(area, sub);
        axis->subElements->Append(subElement);
      }
      // Attached once it is filled. If two entries name the same feature, the later axis replaces
      // the earlier.
      feature->axis = axis;
    }
    // Moves on even when the feature was not found. With counts 2 and 3 and the first feature
    // missing, the second axis must still start at entry 2.
    offset += own;
  }
}

// Without a session, or with one that offers no reporter, nothing is reported. The outcome of
// ReadStream does not depend on it.
void WarnInvalid() {
  QORSession* session = QORSession::GetPtrSession();
  const auto reporter = session ? As<QORIReporter>(QORBaseUnknown_var(session)) : QORIReporter_var();
  if (!reporter) return;
  const auto warning = QORMake<QORInternalError>(0x20001u, "MfWarningInvalidBRepModeCont", nlsMfErrCatalog);
  warning->SetInformationOnErrorType(3);
  reporter->ReportError(warning.Get());
}

}  // namespace

QORIZvrBRepModeContData_var QORZvrBRepModeContStream::Data() { return As<QORIZvrBRepModeContData>(Identity()); }

HRESULT QORZvrBRepModeContStream::Stream(std::unique_ptr<QORStreamArea>& area) {
  area = std::make_unique<QORStreamArea>();
  const QORIZvrBRepModeContData_var data = Data();
  // The records are rebuilt before saving unless the feature container is loaded light; then they
  // are saved as they stand.
  if (data && LoadStateOfFeatures(QORBaseUnknown_var(Identity())) != QORLoadedLight) data->BuildFromPart(0);
  IntegerWriter out;
  if (!data || !WriteData(*data, out) || out.Count() == 0) {
    QORMfTrace::trace << "QORZvrBRepModeContStream::Stream FAILED" << endl;
    // One byte is less than an integer, so ReadStream finds no blocks in it, clears the data and
    // warns. The save itself still returns S_OK.
    area->SetBuffer(std::vector<std::uint8_t>{0});
    return S_OK;
  }
  area->SetBuffer(out.Bytes());
  return S_OK;
}

// Fails for a null area alone. An inconsistent stream clears the data, raises the warning and
// returns S_OK, so the status does not tell whether records were read.
HRESULT QORZvrBRepModeContStream::ReadStream(const QORStreamArea* area) {
  if (!area) return E_FAIL;
  const IntegerArea integers(*area);
  const std::optional<Layout> layout = ReadLayout(integers);
  const QORIZvrBRepModeContData_var data = Data();
  if (!data || !data->GetHead()) return S_OK;
  data->Clear();
  if (!layout) {
    // Whatever head the stream begins with is taken; nothing beyond it.
    BlockReader reader(integers);
    // ReadHead takes integer 0 as the version, so an empty block must not reach it.
    if (const std::optional<Block> head = reader.Next(); head && head->length > 0)
      ReadHead(integers, *head, *data->GetHead());
    WarnInvalid();
    return S_OK;
  }
  ReadHead(integers, layout->head, *data->GetHead());
  ReadTools(integers, *layout, *data);
  ReadFeatures(integers, *layout, *data);
  if (layout->hasSketch) ReadSketches(integers, *layout, *data);
  return S_OK;
}
