// Every decoder of stored or outside input, fed seeded damage of a good input: the document file (raw, with
// its frame made good again so that the damage reaches the sections inside, and section by section: the
// features, the naming graph with its bodies, the B-rep mode records and the products), the kernel stream, the
// naming graph's stream of every version and its small values, the tessellated representation, software configurations
// and their identifiers, symbolic links, the products of an assembly and of a part designed in it, extended and
// generic-naming labels with their resolution in a part, the default graphic properties stream of a part, the
// records of a B-rep mode container, message catalogs, applicative attributes on naming nodes, the levels that
// resolution contracts keep, and the check engine's parameters. Each damaged input decodes or is
// refused with the decoder's own error: nothing else may escape, a damaged part that opens saves a copy that
// opens again, and a crash, a hang or a huge allocation names the input that caused it. QOR_DAMAGE_SEED gives another
// seed; a failure prints the seed and the damage.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Documents/QORIStream.h"
#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORKernelStream.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORParmDictionary.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/Delegation/QORIBRepModeCont.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORZvrContractAbstract.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIMfLoadMode.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Naming/QORBrpAttribute.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORBrpStream.h"
#include "Host/Naming/QORBrpTopologyCodec.h"
#include "Host/Naming/QORGNLabel.h"
#include "Host/Naming/QORIBrpGraphAccess.h"
#include "Host/Product/QORIMovable.h"
#include "Host/Product/QORIPrdContextInput.h"
#include "Host/Product/QORPrdContexts.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Product/QORPrdStore.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Product/QORProductConnector.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Runtime/QORSession.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"
#include "Host/Visualization/QORPathElement.h"
#include "Host/Visualization/QORTessellation.h"
#include "Kivaform/MF0ROOT/QORConfigOnPart.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"
#include "Kivaform/MF0STARTUP/QORZvrDefaultGraphicPropertiesHelper.h"
#include "Kivaform/QORZvrBrepAccess/QORAsmCstProxy.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportData.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFull.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckEngine.h"
#include "Workbench/Builder/Part.h"
#include "tests/DamagedInput/Damage.h"
#include "tests/Support/QORTestDocumentFrame.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Support/QORTestGraphicProperties.h"
#include "tests/Support/QORTestStoredRecords.h"

using Damage::Bytes;
using Damage::Outcome;

namespace {

using Damage::ReadFile;
using Damage::WriteFile;

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
std::string TextOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
QORUnicodeString Unicode(const Bytes& bytes) { return QORUnicodeString(std::string_view(TextOf(bytes))); }

QORPathElement_var PathOf(std::initializer_list<QORBaseUnknown*> objects) {
  auto path = QORMake<QORPathElement>();
  for (QORBaseUnknown* object : objects) path->AddChildElement(object);
  return path;
}

/// Imports a surface of another document into a part, so that the part's graph keeps a bridge to a scope
/// of another graph.
void ImportInto(Workbench::Part& part, Workbench::Part& source, const Workbench::Feature& surface) {
  const auto factory = As<QORIMechanicalImportFactory>(part.Document()->Container("QORPrtCont"));
  factory->CreateImport(PathOf({source.PartFeature().Get(), surface.Spec().Get()}).Get(), "QORIGeometricalElement",
                        PathOf({part.PartFeature().Get()}).Get(), nullptr);
  part.Update();
}

/// The parts the decoders read from: a live one, kept open, whose labels, links and graph are damaged; and
/// the file of another, closed, whose bytes are. Each imports a surface of a third part, closed since.
struct Model {
  Model() : directory(QORTestSupport::TempDir(("DamagedInput-" + std::to_string(::getpid())).c_str())) {
    Workbench::Part source;
    const auto surface =
        source.ExtrudedSurface(source.NewSketch(Workbench::Profile().Line(0, 0, 10, 0).Line(10, 0, 10, 10)), 5);
    source.Update();

    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 2);
    part.Update();
    face = part.Reference(pad.FaceAt({50, 25, 20}));
    edge = part.Reference(part.LastShape().EdgeAt({100, 25, 20}));
    part.Update();
    ImportInto(part, source, surface);

    Workbench::Part saved;
    const auto base = saved.Pad(Workbench::Rectangle(60, 40).Circle(30, 20, 5), 10);
    saved.Update();
    saved.Hole(base.FaceAt({10, 10, 10}), 10, 30, 4, 5);
    saved.Update();
    for (const Workbench::Element& element : {base.FaceAt({30, 0, 5}), base.EdgeAt({60, 20, 10})})
      referenceNames.push_back(saved.Reference(element).Name());
    saved.Update();
    ImportInto(saved, source, surface);
    file = directory / "saved.part";
    saved.Save(file.string());
    fileBytes = ReadFile(file);
  }

  QORIMfBRepFactory_var Factory() const { return As<QORIMfBRepFactory>(part.Document()->Container("QORPrtCont")); }
  QORBaseUnknown_var PadContext() const { return pad.Spec(); }

  std::filesystem::path directory;
  Workbench::Part part;
  Workbench::Feature pad, fillet;
  Workbench::Reference face, edge;
  std::filesystem::path file;
  Bytes fileBytes;
  std::vector<std::string> referenceNames;
};

Model* made = nullptr;

/// Made once a process, on first use, and closed when the tests end: every decoder runs in a process of its own.
Model& TheModel() {
  if (!made) made = new Model;
  return *made;
}

class ModelCloser : public ::testing::Environment {
 public:
  void TearDown() override {
    delete made;
    made = nullptr;
  }
};
const auto* closer = ::testing::AddGlobalTestEnvironment(new ModelCloser);

/// Opens a part file, updates what it holds and resolves its references: any failure must be a document
/// error (or the builder's refusal of a document without a part) at opening, and a modeller error after. A
/// part that opens is saved, and the copy it saves must open again; a save may refuse, with a document error.
Outcome OpenPart(const Bytes& bytes) {
  const auto path = TheModel().directory / "damaged.part";
  const auto copy = TheModel().directory / "resaved.part";
  WriteFile(path, bytes);
  std::filesystem::remove(copy);
  const std::vector<QORDocument_var> before = QORDocumentServices::ListOpenDocuments();
  Outcome outcome = Outcome::Decoded;
  bool saved = false;
  try {
    Workbench::Part opened = Workbench::Part::Open(path.string());
    try {
      opened.Update();
    } catch (const QORThrown&) {
    }
    for (const std::string& name : TheModel().referenceNames) try {
        if (const Workbench::Reference reference = opened.FindReference(name)) reference.Cells();
      } catch (const QORThrown&) {
      }
    try {
      opened.Save(copy.string());
      saved = true;
    } catch (const QORThrown& thrown) {
      if (!thrown->IsAKindOf("QORDocumentError")) throw;
    }
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORDocumentError")) throw;
    outcome = Outcome::Refused;
  } catch (const std::invalid_argument&) {
    outcome = Outcome::Refused;
  }
  if (saved) try {
      Workbench::Part again = Workbench::Part::Open(copy.string());
    } catch (const QORThrown& thrown) {
      throw std::logic_error("the copy that the opened part saved does not open: " +
                             thrown->GetMessageText().ConvertToChar());
    } catch (const std::invalid_argument& refusal) {
      throw std::logic_error(std::string("the copy that the opened part saved holds no part: ") + refusal.what());
    }
  // What was open before, the live part among it, alone stays open.
  std::string open;
  for (const QORDocument_var& document : QORDocumentServices::ListOpenDocuments())
    if (std::find(before.begin(), before.end(), document) == before.end())
      open += " " + std::string(document->GetType()) + ":" + document->GetDocId();
  if (!open.empty()) throw std::logic_error("a document was left open:" + open);
  return outcome;
}

using QORTestSupport::Resealed;

Bytes FileBody() { return QORTestSupport::DocumentBody(TheModel().fileBytes); }

Bytes SectionBytes(const std::string& name) { return QORTestSupport::SectionBytes(FileBody(), name); }

/// Opens the saved part with one of its sections replaced, the section's length and the file's checksum made
/// good again, so that the damage reaches the section's own reader.
Outcome OpenWithSection(const std::string& name, const Bytes& bytes) {
  return OpenPart(Resealed(QORTestSupport::WithSection(FileBody(), name, bytes)));
}

/// Keeps objects by their place in a list, as a graph's associated objects are written.
class ListCodec : public QORBrpTopologyCodec {
 public:
  bool Encode(const QORBaseUnknown_var& object, std::uint64_t& code) const override {
    for (std::size_t index = 0; index < objects.size(); ++index)
      if (objects[index].Get() == object.Get()) return code = index + 1, true;
    objects.push_back(object);
    code = objects.size();
    return true;
  }
  QORBaseUnknown_var Decode(std::uint64_t code) const override {
    return code >= 1 && code <= objects.size() ? objects[code - 1] : QORBaseUnknown_var();
  }
  mutable std::vector<QORBaseUnknown_var> objects;
};

ListCodec& Codec() {
  static ListCodec* codec = new ListCodec;
  return *codec;
}

Bytes GraphBytes() {
  const auto access = As<QORIBrpGraphAccess>(TheModel().part.Document()->Container("QORMFBRP"));
  QORBrpStream stream;
  access->GetGraph()->Save(stream, &Codec());
  return stream.Bytes();
}

/// The live graph's stream as a writer of an older version laid it out: version 3 kept no bridge to a scope of
/// another graph, version 2 no second word of an identifier and no construction logs, version 1 no flag of the
/// scopes saved automatically.
Bytes GraphBytesOfVersion(std::uint16_t version) {
  const Bytes now = GraphBytes();
  constexpr std::size_t kGraphHeader = 17;
  Bytes out(now.begin(), now.begin() + kGraphHeader);
  out[6] = static_cast<std::uint8_t>(version);
  out[7] = static_cast<std::uint8_t>(version >> 8);
  const auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, now.data() + at, sizeof value);
    return value;
  };
  const auto put = [](Bytes& bytes, std::uint32_t value) {
    for (int byte = 0; byte < 4; ++byte) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
  };
  const auto copy = [&](Bytes& bytes, std::size_t from, std::size_t size) {
    bytes.insert(bytes.end(), now.begin() + static_cast<std::ptrdiff_t>(from),
                 now.begin() + static_cast<std::ptrdiff_t>(from + size));
  };
  std::size_t at = kGraphHeader;
  // Each block is led by its length; `rewrite` gives the older block from the newer one's bytes.
  const auto block = [&](const std::function<Bytes(std::size_t)>& rewrite) {
    const std::uint32_t length = word(at);
    const Bytes inner = rewrite ? rewrite(at + 4)
                                : Bytes(now.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                        now.begin() + static_cast<std::ptrdiff_t>(at + 4 + length));
    put(out, static_cast<std::uint32_t>(inner.size()));
    out.insert(out.end(), inner.begin(), inner.end());
    at += 4 + length;
  };
  block([&](std::size_t from) {
    Bytes scopes;
    const std::uint32_t count = word(from);
    put(scopes, count);
    for (std::size_t scope = 0, item = from + 4; scope < count; ++scope) {
      if (version < 3 && word(item + 8) != 0) throw std::logic_error("a scope of a construction log");
      copy(scopes, item, 8);  // key, identifier
      if (version >= 3) copy(scopes, item + 8, 4);
      copy(scopes, item + 12, 5);  // status, deletion
      if (version >= 2) copy(scopes, item + 17, 1);
      const std::size_t objects = 4 + 8 * std::size_t{word(item + 18)};
      copy(scopes, item + 18, objects);
      item += 18 + objects;
    }
    return scopes;
  });
  block({});  // nodes
  block({});  // memberships
  block([&](std::size_t from) {
    Bytes bridges;
    std::vector<std::size_t> kept;
    for (std::size_t bridge = 0; bridge < word(from); ++bridge)
      if (version >= 4 || word(from + 4 + 16 * bridge + 4) != 0) kept.push_back(from + 4 + 16 * bridge);
    put(bridges, static_cast<std::uint32_t>(kept.size()));
    for (const std::size_t bridge : kept) copy(bridges, bridge, 16);
    return bridges;
  });
  block({});  // graph data
  if (version >= 3) block({});
  return out;
}

Outcome LoadGraph(const Bytes& bytes) {
  QORBrpStream stream(bytes);
  QORBrpGraph graph;
  return graph.Load(stream, &Codec()) == S_OK ? Outcome::Decoded : Outcome::Refused;
}

QORRep_var Tree() {
  auto root = QORMake<QORRep>(nullptr, QORRepKind::Feature, 7);
  root->SetName("Part1");
  for (std::uint32_t body = 0; body < 3; ++body) {
    auto node = QORMake<QORRep>(nullptr, QORRepKind::Feature, 10 + body);
    node->SetName("Body." + std::to_string(body));
    for (std::uint32_t face = 0; face < 4; ++face) {
      auto geometry = QORMake<QORRep>(nullptr, QORRepKind::Geometry, 100 * body + face);
      // One triangle each, so that damaged counts and corners meet the reader too.
      geometry->SetTriangles({{0, 0, 0, 1, 0, 0, 0, 1, static_cast<float>(face)}, {0, 1, 2}});
      node->AddChild(geometry.Get());
    }
    node->SetHidden(body == 1);
    root->AddChild(node.Get());
  }
  return root;
}

/// The stored form of a chain of nodes, each the only child of the one before, as deep as `depth`.
Bytes Chain(std::uint32_t depth) {
  Bytes bytes{'K', 'V', 'P', 'L'};
  auto put = [&](std::uint64_t value, int width) {
    for (int byte = 0; byte < width; ++byte) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
  };
  put(QORTessellationVersion, 2);
  put(0, 4);
  put(depth, 4);
  for (std::uint32_t node = 0; node < depth; ++node) {
    put(static_cast<std::uint8_t>(QORRepKind::Feature), 1);
    put(0, 1);
    put(node + 1, 4);
    put(0, 2);
    put(0, 4);  // no points
    put(0, 4);  // no triangles
    put(node + 1 < depth ? 1 : 0, 4);
  }
  return bytes;
}

Bytes LinkOf(const QORMathPoint& point) {
  Model& model = TheModel();
  const auto owner = As<QORIBRepAccessFactoryPriv>(model.part.Document()->Container("QORMFBRP"));
  QORBRepAccessFactory* factory = owner->GetBRepAccessFactory();
  QORBrpScope* scope = QORMfGNServices::GetScope(model.pad.Spec(), nullptr, 0);
  const QORIBRepAccess_var access =
      factory->DecodeInScope(QORTopology_var(As<QORTopology>(model.pad.FaceAt(point).cell)), scope, MfSelectInitReuse);
  _SEQUENCE_octet octets;
  std::uint8_t flag = 0;
  QORMfSymbolicLinkServices::GetIdentifier(access, octets, flag);
  return octets;
}

/// A B-rep feature made by the live part's factory from a label, resolved: decoded when it gives cells.
Outcome ResolveLabel(const QORUnicodeString& label, short dimension) {
  Model& model = TheModel();
  const QORIMfBRepFactory_var factory = model.Factory();
  const QORIContainer_var container(As<QORIContainer>(model.part.Document()->Container("QORPrtCont")));
  try {
    QORIMfBRepFeature_var made;
    if (dimension == 2)
      factory->CreateMfRsurFromLabel(made, label, model.PadContext(), container, 0);
    else
      factory->CreateMfRedgeFromLabel(made, label, model.part.LastShape().Spec(), container, 0);
    if (!made) return Outcome::Refused;
    const QORListValQORBaseUnknown_var cells = Workbench::Reference(As<QORISpecObject>(made)).Cells();
    return cells.Size() > 0 ? Outcome::Decoded : Outcome::Refused;
  } catch (const QORThrown&) {
    return Outcome::Refused;
  }
}

/// The mechanical extended label that a symbolic link to the pad's face carries.
std::string MechanicalLabelOf(const QORMathPoint& point) {
  unsigned int number = 0;
  QORUnicodeString label;
  QORMfSymbolicLinkServices::DecodeIdentifier(LinkOf(point), number, label);
  return label.ConvertToChar();
}

using QORTestSupport::DefaultGraphicPropertiesStream;

/// An assembly that places the live part, with a connector of its pad, and a part designed in it whose
/// context input is linked to that connector: the documents whose products the product decoders read.
struct Products {
  Products() {
    QORDocumentServices::New(kPrdAssemblyDocumentType, assembly);
    QORDocumentServices::New("QORPart", designed);
    QORIContainer_var specs;
    designed->GetSpecContainer(specs);
    const QORIProduct_var root =
        As<QORIAsmPiecesFactory>(assembly->Container(kPrdContainerName))->CreateProduct(QORUnicodeString(L"Root"), 1);
    const QORIProduct_var product = As<QORIAsmPiecesFactory>(specs)->CreateProduct(QORUnicodeString(L"Designed"), 1);
    As<QORIProperty>(product)->SetProperty("FromQORPart", QORPropertyValue(std::int64_t{1}));
    const QORIProduct_var placed =
        PrdAddInstance(root, QORZvrGetProductsFromPart(As<QORIPrtPart>(TheModel().part.PartFeature())), L"Part.1");
    const QORIProduct_var designedIn = PrdAddInstance(root, product, L"Designed.1");
    As<QORIMovable>(placed)->SetPosition(QORMathTransformation(QORMathVector(10, 0, 0)));
    QORBaseUnknown_var connector;
    PrdGetConnector(placed, TheModel().PadContext(), connector);
    int context = 0;
    PrdAddContext(product, designedIn, context);
    PrdAddContext(product, QORDocLinkIdentifier{'n', 'a', 'm', 'e'});
    const QORISpecObject_var input = As<QORIAsmPiecesFactory>(specs)->CreateContextInput();
    PrdAddContextInput(product, context, input);
    As<QORIPrdContextInput>(input)->LinkToConnector(connector);
    input->SetUpToDate(1);
    As<QORIPrdPublications>(root)->Publish(QORUnicodeString(L"Pad"), connector);
    As<QORIPrdPublications>(product)->Publish(QORUnicodeString(L"Input"), QORBaseUnknown_var(input));
  }
  ~Products() {
    QORDocumentServices::Close(designed);
    QORDocumentServices::Close(assembly);
  }
  QORDocument_var assembly, designed;
};

Products* productsMade = nullptr;

/// Made on first use by a decoder of products, and closed when that decoder is done.
Products& TheProducts() {
  if (!productsMade) productsMade = new Products;
  return *productsMade;
}

Bytes ProductsOf(const QORDocument_var& document) {
  QORStreamWriter out;
  QORPrdStore::Of(document.Get(), 1)->StreamPayload(out);
  return out.Take();
}

/// Reads the products of a document into a new one, and lets them find what they name in the open documents.
Outcome ReadProducts(const Bytes& bytes) {
  QORDocument_var document;
  QORDocumentServices::New(kPrdAssemblyDocumentType, document);
  Outcome outcome = Outcome::Decoded;
  try {
    QORStreamReader in(bytes);
    QORPrdStore* store = QORPrdStore::Of(document.Get(), 1);
    if (store->UnstreamPayload(in) != S_OK) outcome = Outcome::Refused;
    store->FindNamed();
    for (const QORBaseUnknown_var& root : As<QORIDocRoots>(document)->GiveDocRoots())
      for (int context = 1; context <= PrdGetContextCount(As<QORIProduct>(root)); ++context)
        PrdListContextInputs(As<QORIProduct>(root), context);
  } catch (const QORThrown& thrown) {
    QORDocumentServices::Close(document);
    if (!thrown->IsAKindOf("QORStreamError")) throw;
    return Outcome::Refused;
  }
  QORDocumentServices::Close(document);
  return outcome;
}

struct Decoder {
  const char* name;
  bool text;
  int rounds;
  std::function<Bytes()> good;
  std::function<Outcome(const Bytes&)> decode;
};

/// Reads the records of a B-rep mode container: refused when it reports the stream invalid.
Outcome ReadBRepModeRecords(const Bytes& bytes) {
  return QORTestSupport::ReadBRepModeRecords(bytes) ? Outcome::Decoded : Outcome::Refused;
}

/// The error catalog that ships with the library, as its authors wrote it.
Bytes ShippedCatalog() {
  const auto library = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  return ReadFile(library / "share" / "QORKivaform" / "msg" / "Diagnostics" / "KivoError.msg");
}

/// The keys of a catalog's text.
std::vector<std::string> KeysOf(const std::string& catalog) {
  std::vector<std::string> keys;
  std::istringstream lines(catalog);
  for (std::string line; std::getline(lines, line);)
    if (const std::size_t equals = line.find('='); !line.empty() && line[0] != '#' && equals != std::string::npos)
      keys.push_back(line.substr(0, line.find_last_not_of(" \t", equals - 1) + 1));
  return keys;
}

/// Reads a catalog file under a name of its own, each catalog being read once a process, and looks up each
/// key of the shipped catalog: decoded when every key has a text.
Outcome ReadCatalog(const Bytes& bytes) {
  static const auto root = [] {
    const auto folder = TheModel().directory / "catalogs";
    std::filesystem::create_directories(folder);
    QORMsgCatalog::AddSearchRoot(folder.string());
    return folder;
  }();
  static const std::vector<std::string> keys = KeysOf(TextOf(ShippedCatalog()));
  static int read = 0;
  const std::string name = "Damaged" + std::to_string(++read);
  WriteFile(root / (name + ".msg"), bytes);
  int found = 0;
  for (const std::string& key : keys) {
    QORUnicodeString text;
    found += QORMsgCatalog::Lookup(name.c_str(), key.c_str(), text);
  }
  QORMsgCatalog::BuildMessage(name.c_str(), "MfErrUpdateCycle", nullptr, 0, QORUnicodeString(L"none"));
  std::filesystem::remove(root / (name + ".msg"));
  return found == static_cast<int>(keys.size()) ? Outcome::Decoded : Outcome::Refused;
}

/// An applicative attribute of each kind as a naming node carries it.
Bytes KnowledgeParameterStream() {
  const QORIKnqParmFactory_var factory = QORParmDictionary::GetVolatileFactory();
  _SEQUENCE_octet bytes;
  QORMfGeomGPReportData::EncodeKnqParm(factory->CreateReal(QORUnicodeString(L"Thickness"), 2.5e-3), bytes);
  return bytes;
}

Outcome ReadKnowledgeParameter(const Bytes& bytes) {
  QORIKnqParm_var parameter;
  if (FAILED(QORMfGeomGPReportData::DecodeKnqParm(parameter, bytes))) return Outcome::Refused;
  parameter->Show();
  return Outcome::Decoded;
}

/// The levels a dynamic contract keeps in a document: the pad of the live part and its body.
Bytes ContractLevelsStream() {
  const auto contract = As<QORIZvrContractPrivate>(QORCreateInstance<QORIZviContract>("QORZvrContractLowestTool"));
  contract->SetCacheInitial(QORZvrSpecLevel(TheModel().pad.Spec()));
  contract->SetCacheTool(QORZvrSpecLevel(TheModel().part.MainBody()));
  _SEQUENCE_octet octets;
  contract->StreamFeatures(octets);
  return octets;
}

/// Reads stored levels into a contract of each class, and a contract from them read as a behaviour word.
Outcome ReadContractLevels(const Bytes& bytes) {
  QORINamingContext_var context = As<QORINamingContext>(TheModel().part.Document()->Container("QORPrtCont"));
  bool read = false;
  for (const char* kind :
       {"QORZvrContractLowestTool", "QORZvrContractHighestTool", "QORZvrContractInitial", "QORZvrContractLast"}) {
    _SEQUENCE_octet octets = bytes;
    const auto contract = As<QORIZvrContractPrivate>(QORCreateInstance<QORIZviContract>(kind));
    read = SUCCEEDED(contract->UnstreamFeatures(octets, context, TheModel().part.Document().Get())) || read;
  }
  QORIOmbFunction_var function;
  QORZvrContractAbstract::UnStreamFunction(bytes, function);
  return read ? Outcome::Decoded : Outcome::Refused;
}

/// One section of the saved part, damaged alone inside a whole file; `reported` counts the damage that the
/// section's reader reports instead of refusing it.
Decoder InTheFile(const char* section, int rounds, std::function<int()> reported = {}) {
  return {section, false, rounds, [name = std::string(section)] { return SectionBytes(name); },
          [name = std::string(section), reported](const Bytes& bytes) {
            const int before = reported ? reported() : 0;
            const Outcome outcome = OpenWithSection(name, bytes);
            return reported && reported() > before ? Outcome::Refused : outcome;
          }};
}

std::vector<Decoder> Decoders() {
  return {
      {"DocumentFile", false, 120, [] { return TheModel().fileBytes; }, OpenPart},
      {"DocumentBodyResealed", false, 240, FileBody, [](const Bytes& body) { return OpenPart(Resealed(body)); }},
      InTheFile("QORPrtContContent", 400),
      InTheFile("QORMFBRPPayload", 400),
      InTheFile("QORBRepModeContainerPayload", 300, QORTestSupport::InvalidBRepModeStreams),
      {"BRepModeContainerStream", false, 2000, [] { return SectionBytes("QORBRepModeContainerPayload"); },
       ReadBRepModeRecords},
      InTheFile("QORProductContPayload", 300),
      {"AssemblyProducts", false, 1000, [] { return ProductsOf(TheProducts().assembly); }, ReadProducts},
      {"PartProducts", false, 1000, [] { return ProductsOf(TheProducts().designed); }, ReadProducts},
      {"KernelStream", false, 400, [] { return QORKernelStream::Stream(TheModel().part.LastShape().Result().Get()); },
       [](const Bytes& bytes) {
         const QORGeoFactory_var factory = QORCreateGeoFactory();
         try {
           return QORKernelStream::Unstream(bytes, factory.Get()).Size() > 0 ? Outcome::Decoded : Outcome::Refused;
         } catch (const QORThrown& thrown) {
           if (!thrown->IsAKindOf("QORKernelError")) throw;
           return Outcome::Refused;
         }
       }},
      {"NamingGraph", false, 600, GraphBytes, LoadGraph},
      {"NamingGraphVersion3", false, 300, [] { return GraphBytesOfVersion(3); }, LoadGraph},
      {"NamingGraphVersion2", false, 300, [] { return GraphBytesOfVersion(2); }, LoadGraph},
      {"NamingGraphVersion1", false, 300, [] { return GraphBytesOfVersion(1); }, LoadGraph},
      {"NamingGraphValues", false, 2000,
       [] {
         _SEQUENCE_octet bytes;
         QORBrpWrite(QORRawCollint{3, 141, 59, 26, 5}, bytes);
         return bytes;
       },
       [](const Bytes& bytes) {
         QORRawCollint values;
         int value = 0;
         QORString text;
         std::uint32_t key = 0;
         QORList<std::uint32_t> keys;
         const bool any = QORBrpRead(bytes, values) == S_OK;
         const bool one = QORBrpRead(bytes, value) == S_OK;
         const bool read = QORBrpRead(bytes, text) == S_OK;
         const bool keyed = QORBrpReadU(bytes, key) == S_OK;
         return any || one || read || keyed || QORBrpReadUKeys(bytes, keys) == S_OK ? Outcome::Decoded
                                                                                    : Outcome::Refused;
       }},
      {"Tessellation", false, 2000,
       [] {
         Bytes bytes;
         QORWritePlq(Tree().Get(), 5, bytes);
         return bytes;
       },
       [](const Bytes& bytes) {
         QORRep_var root;
         return QORReadPlq(bytes, root) == S_OK && root ? Outcome::Decoded : Outcome::Refused;
       }},
      {"TessellationDeep", false, 8, [] { return Chain(200000); },
       [](const Bytes& bytes) {
         QORRep_var root;
         return QORReadPlq(bytes, root) == S_OK && root ? Outcome::Decoded : Outcome::Refused;
       }},
      {"VisuBodyContainerStream", false, 2000,
       [] {
         const QORContainer_var container = QORTestSupport::VisuBodyContainerOfFiveLists();
         Bytes bytes;
         for (std::uint32_t word : {2u, 11u, 12u, 1u, 13u, 0u, 1u, 14u, 1u, 14u})
           for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(word >> shift));
         const QORStreamArea stored(bytes);
         As<QORIStream>(container)->Read(&stored);
         std::unique_ptr<QORStreamArea> written;
         As<QORIStream>(container)->Write(written);
         return written->Bytes();
       },
       [](const Bytes& bytes) {
         const QORContainer_var container = QORTestSupport::VisuBodyContainerOfFiveLists();
         const QORStreamArea area(bytes);
         if (As<QORIStream>(container)->Read(&area) != S_OK) throw std::logic_error("a stream area was refused");
         QORRawCollQORULONG32 tags;
         As<QORIVisuBodyContainer>(container)->GetTags(tags, 0);
         // A stream that does not match its layout is not refused: it is read whole as one plain array of tags.
         const std::size_t words = bytes.size() / 4;
         if (words == 0 || tags.Size() != static_cast<int>(words)) return words ? Outcome::Decoded : Outcome::Refused;
         for (std::size_t index = 0; index < words; ++index) {
           std::uint32_t word = 0;
           for (int byte = 0; byte < 4; ++byte)
             word |= static_cast<std::uint32_t>(bytes[index * 4 + byte]) << (8 * byte);
           if (tags[static_cast<int>(index) + 1] != word) throw std::logic_error("the plain array is not the stream");
         }
         return Outcome::Refused;
       }},
      {"SoftwareConfiguration", false, 2000, [] { return QORMake<QORSoftwareConfiguration>()->Stream(); },
       [](const Bytes& bytes) {
         try {
           QORMake<QORSoftwareConfiguration>(bytes.data(), static_cast<long>(bytes.size()), 0);
           return Outcome::Decoded;
         } catch (const QORThrown&) {
           return Outcome::Refused;
         }
       }},
      {"ConfigurationIdentifier", false, 2000,
       [] {
         QORRawBytes stored;
         QORConfigOnPart(IID_PXNLIVE_SOFT_CONFIGURATION, nullptr).streamIID(stored);
         return stored;
       },
       [](const Bytes& bytes) {
         QORConfigOnPart decoded;
         return decoded.unstreamIID(bytes) == 0 ? Outcome::Decoded : Outcome::Refused;
       }},
      {"SymbolicLink", false, 400,
       [] {
         return LinkOf({50, 0, 10});
       },
       [](const Bytes& bytes) {
         unsigned int number = 0;
         QORUnicodeString label;
         _SEQUENCE_octet first, second;
         QORMfSymbolicLinkServices::DecodeIdentifier(bytes, number, label);
         QORMfSymbolicLinkServices::DecodeAllIdentifier(bytes, first, second);
         QORIBRepAccess_var access;
         const HRESULT resolved =
             QORMfSymbolicLinkServices::ResolveIdentifier(bytes, nullptr, TheModel().PadContext(), access);
         return resolved == S_OK && access ? Outcome::Decoded : Outcome::Refused;
       }},
      {"FaceLabel", true, 400, [] { return BytesOf(TheModel().face.Label()); },
       [](const Bytes& bytes) { return ResolveLabel(Unicode(bytes), 2); }},
      {"EdgeLabel", true, 400, [] { return BytesOf(TheModel().edge.Label()); },
       [](const Bytes& bytes) {
         try {
           QORUnicodeString first, second;
           QOREtiquetteServices::ReadREdgeEtiquettes(Unicode(bytes), first, second);
         } catch (const QORThrown&) {
         }
         return ResolveLabel(Unicode(bytes), 1);
       }},
      {"MechanicalLabel", true, 2000,
       [] {
         return BytesOf(MechanicalLabelOf({50, 0, 10}));
       },
       [](const Bytes& bytes) {
         QORUnicodeString rest, type;
         std::uint32_t mode = 0;
         int view = 0, level = 0;
         double version = 0;
         const int decoded = QOREtiquetteServices::DecodeMechanicalExtendedLabel(Unicode(bytes), rest, type, mode, view,
                                                                                 version, level);
         return decoded == 0 ? Outcome::Decoded : Outcome::Refused;
       }},
      {"GenericNamingLabel", true, 4000, [] { return BytesOf(TheModel().edge.Label()); },
       [](const Bytes& bytes) {
         QORGNLabel label;
         std::string why;
         return QORGNLabel::Read(TextOf(bytes), label, &why) ? Outcome::Decoded : Outcome::Refused;
       }},
      {"DefaultGraphicProperties", false, 2000, DefaultGraphicPropertiesStream,
       [](const Bytes& bytes) {
         const auto graph = QORMake<QORBrpGraph>();
         graph->PutData(QORBrpAttribute::DefaultColorAndOpacity, bytes);
         QORZvrDefaultGraphicPropertiesHelper helper;
         helper.SetQORBrpGraph(graph.Get());
         return helper.ReadStream() == S_OK ? Outcome::Decoded : Outcome::Refused;
       }},
      {"FeatureGraphicProperties", false, 2000,
       [] {
         const auto feature = QORMake<QORSpecObject>();
         QORVisPropertiesValues values;
         values.SetColor(200, 10, 20);
         values.SetOpacity(128);
         values.SetLayer(7);
         As<QORIVisProperties>(feature)->SetPropertiesAtt(values, QORVPAllPropertyType, QORVPMesh);
         QORPropertyValue stored;
         feature->GetProperty("VisProperties", stored);
         return std::get<Bytes>(stored);
       },
       [](const Bytes& bytes) {
         const auto feature = QORMake<QORSpecObject>();
         feature->SetProperty("VisProperties", bytes);
         QORVisPropertiesValues values;
         return As<QORIVisProperties>(feature)->GetPropertiesAtt(values, QORVPColor, QORVPMesh) == S_OK
                    ? Outcome::Decoded
                    : Outcome::Refused;
       }},
      {"ProxyRecord", false, 400,
       [] {
         std::unique_ptr<QORStreamArea> area;
         std::uint32_t length = 0;
         QORMake<QORAsmCstProxy>()->StreamRecord(area, length);
         return area->Bytes();
       },
       [](const Bytes& bytes) {
         return QORMake<QORAsmCstProxy>()->UnstreamRecord(QORStreamArea(bytes)) == S_OK ? Outcome::Decoded
                                                                                        : Outcome::Refused;
       }},
      {"MessageCatalog", true, 300, ShippedCatalog, ReadCatalog},
      {"KnowledgeParameter", false, 2000, KnowledgeParameterStream, ReadKnowledgeParameter},
      {"ContractLevels", false, 2000, ContractLevelsStream, ReadContractLevels},
      {"CheckScope", true, 4000,
       [] { return BytesOf("W:E:W:ClosePart:ImplementationCheck.QORIReplace:FeatureName.Pad.1"); },
       [](const Bytes& bytes) {
         const QORString entry(TextOf(bytes));
         QORZvrCheckEngine::CheckType type{};
         QORZvrCheckEngine::ScopeType scope{};
         QORString checkName, scopeName;
         bool scoped = false;
         // From every place in the entry and past its end, as a caller reading on may ask.
         for (unsigned int position = 0; position <= bytes.size() + 2; position += 1 + bytes.size() / 16) {
           unsigned int at = position;
           QORZvrCheckEngine::DecodeCheckAndScope(entry, at, type, checkName, scope, scopeName);
           if (at > bytes.size()) throw std::logic_error("the position went past the entry");
           scoped = scoped || scope != QORZvrCheckEngine::NoScope;
         }
         return scoped ? Outcome::Decoded : Outcome::Refused;
       }},
  };
}

void PrintTo(const Decoder& decoder, std::ostream* out) { *out << decoder.name; }

class DamagedInput : public ::testing::TestWithParam<Decoder> {
 protected:
  void TearDown() override {
    delete productsMade;
    productsMade = nullptr;
  }
};

std::string NameOf(const ::testing::TestParamInfo<Decoder>& info) { return info.param.name; }

}  // namespace

TEST_P(DamagedInput, DecodesOrRefusesEveryDamage) {
  const Decoder& decoder = GetParam();
  std::mt19937_64 random = Damage::Generator(decoder.name);
  const Bytes good = decoder.good();
  ASSERT_FALSE(good.empty());
  {
    Damage::Guard guard(std::string(decoder.name) + ", undamaged");
    ASSERT_EQ(decoder.decode(good), Outcome::Decoded) << "the undamaged input does not decode";
  }
  int refused = 0;
  for (int round = 0; round < decoder.rounds; ++round) {
    std::string told;
    const Bytes bad = decoder.text ? BytesOf(Damage::MutateText(TextOf(good), random, told))
                                   : Damage::MutateBytes(good, random, told);
    const std::string what = std::string(decoder.name) + " round " + std::to_string(round) + ": " + told;
    Damage::Guard guard(what);
    try {
      if (decoder.decode(bad) == Outcome::Refused) ++refused;
    } catch (const QORThrown& thrown) {
      ADD_FAILURE() << what << " (seed " << Damage::Seed() << "): " << thrown->IsA() << " "
                    << thrown->GetMessageText().ConvertToChar();
    } catch (const std::exception& failure) {
      ADD_FAILURE() << what << " (seed " << Damage::Seed() << "): " << failure.what();
    }
  }
  // The damage reaches the decoder's checks.
  EXPECT_GT(refused, 0) << decoder.name;
}

INSTANTIATE_TEST_SUITE_P(Decoders, DamagedInput, ::testing::ValuesIn(Decoders()), NameOf);

namespace {

/// The words and labels that naming references are made of, and a few near them.
const std::vector<std::wstring>& Words() {
  static const std::vector<std::wstring> words{
      L"None", L"Z15",       L"G3",         L"V-1",       L"",      L"Selection_RSur", L"MfPropagation",
      L"BRep", L"Relimited", L"Functional", L"SuperBRep", L"Inits", L"Secours"};
  return words;
}

/// A copy of the reference in which the node of preorder rank `target` is damaged.
QORNamingReference_var Damaged(const QORNamingReference* reference, const QORNamingReference* whole, int& rank,
                               int target, std::mt19937_64& random, std::string& told) {
  auto pick = [&](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random); };
  const bool here = rank++ == target;
  const auto* atom = dynamic_cast<const QORNamingAtom*>(reference);
  const auto* list = dynamic_cast<const QORNamingEtiquette*>(reference);
  if (here) {
    switch (pick(4)) {
      case 0: {
        const std::wstring word = Words()[pick(Words().size())];
        told = "node " + std::to_string(target) + " made the atom \"" + QORUnicodeString(word).ConvertToChar() + "\"";
        return QORMake<QORNamingAtom>(QORUnicodeString(word));
      }
      case 1: {
        const std::size_t depth = 1 + pick(1000);
        told = "node " + std::to_string(target) + " nested " + std::to_string(depth) + " deep";
        QORNamingReference_var nested(const_cast<QORNamingReference*>(reference));
        for (std::size_t level = 0; level < depth; ++level) {
          QORListPtrQORNamingReference arguments;
          arguments.Append(nested.Get());
          nested = QORMake<QORNamingEtiquette>(QORNamingPrintable(QORUnicodeString(Words()[level % Words().size()])),
                                               arguments);
        }
        return nested;
      }
      case 2:
        told = "node " + std::to_string(target) + " made the whole reference";
        return QORNamingReference_var(const_cast<QORNamingReference*>(whole));
      default:
        break;  // the node's own text or arguments, below
    }
  }
  if (atom) {
    if (!here) return QORMake<QORNamingAtom>(atom->GetText());
    std::mt19937_64 local(random());
    std::string changed;
    const std::string text = Damage::MutateText(atom->GetText().ConvertToChar(), local, changed);
    told = "atom " + std::to_string(target) + ": " + changed;
    return QORMake<QORNamingAtom>(QORUnicodeString(std::string_view(text)));
  }
  if (!list) return {};
  const auto arguments = list->GetArgument();
  std::vector<QORNamingReference_var> copies;
  for (QORNamingReference* argument : *arguments)
    copies.push_back(argument ? Damaged(argument, whole, rank, target, random, told) : QORNamingReference_var());
  QORUnicodeString label = list->GetType()->GetText();
  if (here) {
    switch (pick(4)) {
      case 0:
        if (!copies.empty()) copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(pick(copies.size())));
        told = "list " + std::to_string(target) + " lost an argument";
        break;
      case 1:
        if (!copies.empty()) copies.push_back(copies[pick(copies.size())]);
        told = "list " + std::to_string(target) + " got an argument twice";
        break;
      case 2:
        copies.insert(copies.begin() + static_cast<std::ptrdiff_t>(pick(copies.size() + 1)), QORNamingReference_var());
        told = "list " + std::to_string(target) + " got a null argument";
        break;
      default: {
        label = QORUnicodeString(Words()[pick(Words().size())]);
        told = "list " + std::to_string(target) + " relabelled \"" + label.ConvertToChar() + "\"";
        break;
      }
    }
  }
  QORListPtrQORNamingReference pointers;
  for (const QORNamingReference_var& copy : copies) pointers.Append(copy.Get());
  return QORMake<QORNamingEtiquette>(QORNamingPrintable(label), pointers);
}

int NodeCount(const QORNamingReference* reference) {
  const auto* list = dynamic_cast<const QORNamingEtiquette*>(reference);
  if (!list) return 1;
  int count = 1;
  const auto arguments = list->GetArgument();
  for (QORNamingReference* argument : *arguments) count += argument ? NodeCount(argument) : 0;
  return count;
}

/// Reads a B-rep feature's reference and makes the feature again in the live part: decoded when it resolves.
Outcome ReadReference(QORNamingReference* reference) {
  QORNamingReference* gn = nullptr;
  QORUnicodeString label, extension;
  int isSubElement = 0;
  std::uint32_t bodyMode = 0, featurizeMode = 0;
  double version = 0;
  try {
    QORMfJNServices::DecodeMfNamingReference(reference, gn, label, isSubElement, extension, bodyMode, featurizeMode,
                                             version);
  } catch (const QORThrown&) {
  }
  try {
    QORIMfBRep_var made;
    TheModel().Factory()->CreateMfBRepFromNamingReference(made, reference, TheModel().part.LastShape().Spec());
    if (!made) return Outcome::Refused;
    return Workbench::Reference(As<QORISpecObject>(made)).Cells().Size() > 0 ? Outcome::Decoded : Outcome::Refused;
  } catch (const QORThrown&) {
    return Outcome::Refused;
  }
}

}  // namespace

TEST(DamagedNamingReferences, DecodeOrAreRefusedWhateverTheirShape) {
  for (const Workbench::Reference* held : {&TheModel().face, &TheModel().edge}) {
    const QORNamingReference_var good = As<QORIMfBRep>(held->Spec())->GetNamingReference();
    ASSERT_TRUE(good);
    {
      Damage::Guard guard("undamaged naming reference");
      ASSERT_EQ(ReadReference(good.Get()), Outcome::Decoded) << held->Label();
    }
    std::mt19937_64 random = Damage::Generator("NamingReference" + held->Name());
    const int nodes = NodeCount(good.Get());
    int refused = 0;
    for (int round = 0; round < 200; ++round) {
      std::string told;
      int rank = 0;
      const int target = std::uniform_int_distribution<int>(0, nodes - 1)(random);
      const QORNamingReference_var bad = Damaged(good.Get(), good.Get(), rank, target, random, told);
      const std::string what = "naming reference of " + held->Name() + " round " + std::to_string(round) + ": " + told;
      Damage::Guard guard(what);
      try {
        if (ReadReference(bad.Get()) == Outcome::Refused) ++refused;
      } catch (const std::exception& failure) {
        ADD_FAILURE() << what << " (seed " << Damage::Seed() << "): " << failure.what();
      }
    }
    EXPECT_GT(refused, 0);
  }
}

TEST(DamagedCheckParameters, AParameterFileOfDamagedEntriesConfiguresWhatItCan) {
  const std::string good = "W:E:W:ClosePart:ImplementationCheck.QORIReplace:FeatureName.Pad.1";
  const auto path = QORTestSupport::TempDir("DamagedInput-checks") / "parameters";
  std::mt19937_64 random = Damage::Generator("CheckParameters");
  std::size_t lines = 0;
  {
    std::ofstream file(path);
    for (int round = 0; round < 2000; ++round, ++lines) {
      std::string told;
      file << Damage::MutateText(good, random, told) << ';' << Damage::MutateText(good, random, told) << '\n';
    }
  }
  // The variables are read when the library loads: the entries are decoded in a new process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QORSetEnv("QORZvrCheckEngineFile", path.c_str());
  EXPECT_EXIT(std::exit(QORZvrCheckEngine::_NbRegisteredEvents <= 2 * lines ? 0 : 1), testing::ExitedWithCode(0),
              "Decoding parameters in file")
      << "seed " << Damage::Seed();
}

TEST(DeeplyNestedInput, IsRefusedOrReadWithoutExhaustingTheStack) {
  // A label nested far deeper than any history: each face item made from the one inside it.
  std::string item;
  for (int level = 0; level < 100000; ++level) item += "0.S.1.51.";
  item += "0.A.1.x0.";
  const std::string label = "V." + std::to_string(item.size()) + "." + item;
  QORGNLabel read;
  std::string why;
  {
    Damage::Guard guard("a generic-naming label 100000 deep");
    EXPECT_FALSE(QORGNLabel::Read(label, read, &why));
  }
  EXPECT_FALSE(why.empty());
  // A stored representation as deep reads, and goes, whole.
  QORRep_var root;
  {
    Damage::Guard guard("a representation 200000 deep");
    ASSERT_EQ(QORReadPlq(Chain(200000), root), S_OK);
    EXPECT_EQ(root->CountNodes(), 200000);
    root = nullptr;
  }
}

TEST(DamagedDocument, APartDocumentWithoutItsPartContainerIsRefusedAndLeavesNothingOpen) {
  TheModel();
  const std::size_t open = QORDocumentServices::ListOpenDocuments().size();
  const std::string name = "QORPrtCont";
  // The part container's name, then its kind, which the file writes right after it.
  for (const int occurrence : {1, 2}) {
    Bytes body = FileBody();
    auto at = std::search(body.begin(), body.end(), name.begin(), name.end());
    if (occurrence == 2) at = std::search(at + 1, body.end(), name.begin(), name.end());
    ASSERT_NE(at, body.end());
    at[3] = 'X';
    const auto path = TheModel().directory / "renamed.part";
    WriteFile(path, Resealed(body));
    try {
      QORDocumentServices::Close(QORDocumentServices::Open(QORUnicodeString(path.c_str())));
      ADD_FAILURE() << "opened";
    } catch (const QORThrown& thrown) {
      ASSERT_TRUE(thrown->IsAKindOf("QORDocumentError")) << thrown->IsA();
      EXPECT_NE(thrown->GetMessageText().ConvertToChar().find("QORPrtCont"), std::string::npos)
          << thrown->GetMessageText().ConvertToChar();
    }
    EXPECT_EQ(QORDocumentServices::ListOpenDocuments().size(), open);
  }
}

TEST(DamagedDocument, AnInstanceNamedAfterTheProductThatHoldsItIsLeftWithoutItsReference) {
  // An assembly whose root holds an instance of another product of the same document.
  QORDocument_var assembly;
  QORDocumentServices::New(kPrdAssemblyDocumentType, assembly);
  const auto factory = As<QORIAsmPiecesFactory>(assembly->Container(kPrdContainerName));
  const QORIProduct_var root = factory->CreateProduct(QORUnicodeString(L"Root"), 1);
  const QORIProduct_var sub = factory->CreateProduct(QORUnicodeString(L"Sub"), 1);
  ASSERT_TRUE(PrdAddInstance(root, sub, L"Sub.1"));
  const auto path = QORTestSupport::TempDir("DamagedInput-assembly") / "assembly.asm";
  // Saved twice, so that the names of its products carry the file they are saved in.
  QORDocumentServices::SaveAs(assembly, QORUnicodeString(path.c_str()));
  QORDocumentServices::Save(assembly);
  const auto nameOf = [](const QORIProduct_var& product) {
    QORStreamWriter out;
    QORPrdProductName::Of(product).Write(out);
    return out.Take();
  };
  const Bytes subName = nameOf(sub), rootName = nameOf(root);
  QORDocumentServices::Close(assembly);

  // The instance's reference damaged into the root that holds it, the checksum made good again.
  Bytes file = ReadFile(path);
  const auto at =
      std::search(file.begin() + QORTestSupport::kDocumentHeaderSize, file.end(), subName.begin(), subName.end());
  ASSERT_NE(at, file.end());
  std::copy(rootName.begin(), rootName.end(), at);
  QORTestSupport::ResealInPlace(file);
  WriteFile(path, file);

  const QORDocument_var opened = QORDocumentServices::Open(QORUnicodeString(path.c_str()));
  QORIProduct_var openedRoot;
  for (const QORBaseUnknown_var& top : As<QORIDocRoots>(opened)->GiveDocRoots())
    if (PrdGetProductName(As<QORIProduct>(top)) == QORUnicodeString(L"Root")) openedRoot = As<QORIProduct>(top);
  ASSERT_TRUE(openedRoot);
  const QORListValQORBaseUnknown_var components = PrdListComponents(openedRoot);
  ASSERT_EQ(components.Size(), 1);
  EXPECT_NE(PrdGetReferenceProduct(As<QORIProduct>(components[1])), openedRoot) << "the root would hold itself";
  QORDocumentServices::Close(opened);
}

TEST(DamagedDocument, EveryLinkBetweenFeaturesMadeToNameAnotherFeatureOpensOrIsRefused) {
  // Each link of the saved part's features to a feature of its part container is written after the
  // container's name; damage that names another feature there can make a feature a component of its own
  // components, or an input of what it feeds.
  const Bytes content = SectionBytes("QORPrtContContent");
  const std::string container = "QORPrtCont";
  Bytes marker{static_cast<std::uint8_t>(container.size()), 0, 0, 0};
  marker.insert(marker.end(), container.begin(), container.end());
  std::vector<std::size_t> links;
  std::vector<std::int32_t> numbers;
  for (auto at = std::search(content.begin(), content.end(), marker.begin(), marker.end()); at != content.end();
       at = std::search(at + 1, content.end(), marker.begin(), marker.end())) {
    const std::size_t link = static_cast<std::size_t>(at - content.begin()) + marker.size();
    if (link + sizeof(std::int32_t) > content.size()) break;
    std::int32_t number = 0;
    std::memcpy(&number, content.data() + link, sizeof number);
    links.push_back(link);
    if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
  }
  ASSERT_GT(links.size(), 10u);
  int refused = 0;
  for (std::size_t link = 0; link < links.size(); ++link)
    for (const std::int32_t number : numbers) {
      Bytes damaged = content;
      std::memcpy(damaged.data() + links[link], &number, sizeof number);
      const std::string what =
          "link " + std::to_string(link) + " of the features made to name " + std::to_string(number);
      Damage::Guard guard(what);
      try {
        refused += OpenWithSection("QORPrtContContent", damaged) == Outcome::Refused ? 1 : 0;
      } catch (const QORThrown& thrown) {
        ADD_FAILURE() << what << ": " << thrown->IsA() << " " << thrown->GetMessageText().ConvertToChar();
      } catch (const std::exception& failure) {
        ADD_FAILURE() << what << ": " << failure.what();
      }
    }
  EXPECT_GT(refused, 0) << "a feature made a component of its own components is refused";
}
