// The stored form of representation trees and their VRML export.

#include "Host/Visualization/QORTessellation.h"

#include "Host/Visualization/QORViewer.h"

#include <cctype>
#include <cstring>
#include <fstream>

namespace {

// Turns a representation tree into a flat byte sequence and back, and exports trees as VRML text.
// QORWritePlq puts a header with the node count before the nodes, depth first, each ending in its
// child count, and QORReadPlq rebuilds the nesting from those counts. QORTransformPlqBufferForPart
// chains the two to change the stored settings. Trees are walked with explicit stacks. The display
// settings are separate state shared by the whole process, which neither the writer nor the reader
// consults.
constexpr char kSignature[4] = {'K', 'V', 'P', 'L'};

class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  void Byte(std::uint8_t value) { bytes_.push_back(value); }
  // Low byte first whatever the machine's own order: 0x1234 becomes 34 12.
  void Short(std::uint16_t value) {
    for (int shift = 0; shift < 16; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
  }
  void Long(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
  }
  void Float(float value) {
    std::uint32_t bits = 0;
    // Copies the bit pattern, not the numeric value, so that Reader::Float gets back exactly the
    // same number.
    std::memcpy(&bits, &value, sizeof bits);
    Long(bits);
  }

 private:
  std::vector<std::uint8_t>& bytes_;
};

/// Reads through bounds checks: any read past the end marks the reader failed and answers 0.
class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  bool Failed() const { return failed_; }
  std::size_t Left() const { return bytes_.size() - position_; }
  std::uint8_t Byte() {
    if (position_ >= bytes_.size()) {
      failed_ = true;
      return 0;
    }
    return bytes_[position_++];
  }
  std::uint16_t Short() {
    // The low byte is read in a statement of its own, since the operands of | have no fixed order
    // of evaluation.
    std::uint16_t value = Byte();
    return static_cast<std::uint16_t>(value | (Byte() << 8));
  }
  std::uint32_t Long() {
    std::uint32_t value = 0;
    // The cast comes before the shift, because a byte promoted to int and moved up by 24 could
    // reach the sign bit.
    for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(Byte()) << shift;
    return value;
  }
  float Float() {
    const std::uint32_t bits = Long();
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  std::string Text(std::size_t length) {
    // Checked before the string is built, so a false length neither allocates nor moves the
    // position.
    if (length > Left()) {
      failed_ = true;
      return {};
    }
    std::string text(reinterpret_cast<const char*>(bytes_.data() + position_), length);
    position_ += length;
    return text;
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::size_t position_ = 0;
  bool failed_ = false;
};

// The field order here is the format, and QORReadPlq must follow it exactly. An empty node takes 1
// + 1 + 4 + 2 + 4 + 4 + 4 = 20 bytes. GetTriangles may tessellate a geometry node at this moment
// if it holds no triangles yet.
void WriteNode(Writer& writer, const QORRep& node) {
  writer.Byte(static_cast<std::uint8_t>(node.GetKind()));
  writer.Byte(node.IsHidden() ? 1 : 0);
  writer.Long(node.GetRZLId());
  const std::string& name = node.GetName();
  // The length field has 16 bits, so a longer name is cut to 65535 bytes, and the loop below
  // writes just as many as the field promises.
  const std::size_t length = name.size() > 0xFFFF ? 0xFFFF : name.size();
  writer.Short(static_cast<std::uint16_t>(length));
  for (std::size_t index = 0; index < length; ++index) writer.Byte(static_cast<std::uint8_t>(name[index]));
  const QORTriangleMesh& mesh = node.GetTriangles();
  writer.Long(static_cast<std::uint32_t>(mesh.PointCount()));
  for (float coordinate : mesh.points) writer.Float(coordinate);
  writer.Long(static_cast<std::uint32_t>(mesh.TriangleCount()));
  for (std::uint32_t corner : mesh.triangles) writer.Long(corner);
  writer.Long(static_cast<std::uint32_t>(node.GetChildren().Size()));
}

/// Reads the triangles of a node; false for counts the bytes cannot hold or corners that name no point.
bool ReadTriangles(Reader& reader, QORTriangleMesh& mesh) {
  const std::uint32_t points = reader.Long();
  // A point takes 12 bytes, three floats of four. Dividing the bytes left avoids an overflowing
  // product and bounds the allocation: with 30 bytes left, at most 2 points pass.
  if (reader.Failed() || points > reader.Left() / 12) return false;
  mesh.points.resize(std::size_t{points} * 3);
  for (float& coordinate : mesh.points) coordinate = reader.Float();
  const std::uint32_t triangles = reader.Long();
  if (reader.Failed() || triangles > reader.Left() / 12) return false;
  mesh.triangles.resize(std::size_t{triangles} * 3);
  // With 3 points, corners 0 to 2 pass. A read past the end gives 0 and may slip through here,
  // which is why the return below checks the reader once more.
  for (std::uint32_t& corner : mesh.triangles)
    if ((corner = reader.Long()) >= points) return false;
  return !reader.Failed();
}

std::string VrmlName(const std::string& name) {
  // VRML names may not hold blanks, quotes or braces.
  std::string cleaned;
  for (char character : name)
    cleaned += (std::isalnum(static_cast<unsigned char>(character)) || character == '_') ? character : '_';
  return cleaned;
}

/// The triangles as one face set, each triangle's corners followed by -1.
void WriteVrmlFaceSet(std::ostream& file, const QORTriangleMesh& mesh, const std::string& indent) {
  if (mesh.IsEmpty()) return;
  file << indent << "Shape {\n"
       << indent << "  geometry IndexedFaceSet {\n"
       << indent << "    coord Coordinate { point [";
  for (std::size_t point = 0; point < mesh.PointCount(); ++point)
    file << (point ? ", " : " ") << mesh.points[3 * point] << ' ' << mesh.points[3 * point + 1] << ' '
         << mesh.points[3 * point + 2];
  file << " ] }\n" << indent << "    coordIndex [";
  // The corners index the point list just written, which also counts from 0, so they go out
  // unchanged. One triangle reads "0, 1, 2, -1".
  for (std::size_t triangle = 0; triangle < mesh.TriangleCount(); ++triangle)
    file << (triangle ? ", " : " ") << mesh.triangles[3 * triangle] << ", " << mesh.triangles[3 * triangle + 1] << ", "
         << mesh.triangles[3 * triangle + 2] << ", -1";
  file << " ]\n" << indent << "  }\n" << indent << "}\n";
}

}  // namespace

HRESULT QORWritePlq(const QORRep* root, std::uint32_t settings, std::vector<std::uint8_t>& bytes) {
  // A null root returns before the clearing, so the caller's bytes stay as they were.
  if (!root) return E_INVALIDARG;
  bytes.clear();
  Writer writer(bytes);
  for (char character : kSignature) writer.Byte(static_cast<std::uint8_t>(character));
  writer.Short(QORTessellationVersion);
  writer.Long(settings);
  // The reader relies on this count to know how many nodes follow, so it has to cover the same
  // nodes as the walk below, hidden ones included.
  writer.Long(static_cast<std::uint32_t>(root->CountNodes()));
  // Depth first, children in order, without recursion.
  std::vector<const QORRep*> pending{root};
  while (!pending.empty()) {
    const QORRep* node = pending.back();
    pending.pop_back();
    WriteNode(writer, *node);
    const auto& children = node->GetChildren();
    // Pushed last to first so that the first child is popped first. With children A and B, A and
    // everything below it are written before B.
    for (int position = children.Size(); position >= 1; --position) pending.push_back(children[position].Get());
  }
  return S_OK;
}

// Rebuilds the tree in one pass over the bytes. On failure root is null and settings is left
// untouched.
HRESULT QORReadPlq(const std::vector<std::uint8_t>& bytes, QORRep_var& root, std::uint32_t* settings) {
  root = nullptr;
  Reader reader(bytes);
  char signature[4];
  for (char& character : signature) character = static_cast<char>(reader.Byte());
  if (reader.Failed() || std::memcmp(signature, kSignature, 4) != 0) return E_FAIL;
  const std::uint16_t version = reader.Short();
  const std::uint32_t storedSettings = reader.Long();
  const std::uint32_t count = reader.Long();
  // Every node takes at least 12 bytes, 20 with its triangles: a count beyond that is damage, not a reason to
  // allocate.
  const std::size_t smallestNode = version >= 2 ? 20 : 12;
  if (reader.Failed() || version == 0 || version > QORTessellationVersion || count == 0 ||
      count > reader.Left() / smallestNode)
    return E_FAIL;

  // A node whose children have not all been read. The plain pointer stays valid because each node
  // is held by first or by its father before it is pushed.
  struct Open {
    QORRep* node;
    std::uint32_t childrenLeft;
  };
  std::vector<Open> open;
  QORRep_var first;
  for (std::uint32_t index = 0; index < count; ++index) {
    const std::uint8_t kind = reader.Byte();
    const std::uint8_t flags = reader.Byte();
    const std::uint32_t id = reader.Long();
    std::string name = reader.Text(reader.Short());
    QORTriangleMesh mesh;
    // For version 1 the mesh stays empty and the reader goes straight on to the child count.
    if (version >= 2 && !ReadTriangles(reader, mesh)) return E_FAIL;
    const std::uint32_t children = reader.Long();
    // The kind is checked before the cast, so no value beyond Geometry becomes a QORRepKind.
    if (reader.Failed() || kind > static_cast<std::uint8_t>(QORRepKind::Geometry) || children > count) return E_FAIL;
    QORRep_var node = QORMake<QORRep>(nullptr, static_cast<QORRepKind>(kind), id);
    node->SetHidden(flags & 1);
    node->SetName(std::move(name));
    // The node has no model to tessellate, so its triangles can come only from the bytes.
    node->SetTriangles(std::move(mesh));
    if (index == 0) {
      first = node;
    } else {
      if (open.empty()) return E_FAIL;  // a node after the tree is complete
      open.back().node->AddChild(node.Get());
      // A father leaves the stack with its last child, so the top is the nearest node still
      // waiting. For a root with children A and B, where A has child C, the order is root, A, C,
      // B: C completes A, B completes the root, and the stack ends empty.
      if (--open.back().childrenLeft == 0) open.pop_back();
    }
    if (children > 0) open.push_back({node.Get(), children});
    while (!open.empty() && open.back().childrenLeft == 0) open.pop_back();
  }
  // Nodes promised and not given, or bytes left over, mean damage.
  if (!open.empty() || reader.Left() != 0) return E_FAIL;
  // Handed out only now that the whole buffer has been accepted.
  if (settings) *settings = storedSettings;
  root = first;
  return S_OK;
}

namespace {

struct DisplaySettings {
  int edgeMode = 0;
  int adhesion = 1;
  int levelOfDetail = 0;
  int lineic = 0;
  int globalSag = 0;
};

// One instance for the process, created on first use and shared by the getters and setters below.
DisplaySettings& Display() {
  static DisplaySettings settings;
  return settings;
}

}  // namespace

int QORPlqDisplaySettings::GetEdgeMode() { return Display().edgeMode; }
void QORPlqDisplaySettings::SetEdgeMode(int mode) { Display().edgeMode = mode; }
int QORPlqDisplaySettings::GetPlqAdhesion() { return Display().adhesion; }
void QORPlqDisplaySettings::SetPlqAdhesion(int adhesion) { Display().adhesion = adhesion; }
int QORPlqDisplaySettings::IsLevelOfDetailOn() { return Display().levelOfDetail; }
// Switches are reduced to 0 or 1, so setting 5 reads back as 1. Edge mode and adhesion are kept as
// given.
void QORPlqDisplaySettings::SetLevelOfDetail(int on) { Display().levelOfDetail = on ? 1 : 0; }
int QORPlqDisplaySettings::IsLineicPlqOn() { return Display().lineic; }
void QORPlqDisplaySettings::SetLineicPlq(int on) { Display().lineic = on ? 1 : 0; }
int QORPlqDisplaySettings::IsGlobalSagSet() { return Display().globalSag; }
void QORPlqDisplaySettings::SetGlobalSag(int set) { Display().globalSag = set ? 1 : 0; }

// Rewrites the bytes under other settings. S_OK with transformed empty means that the settings
// already match and the caller can go on using bytes. The two vectors must be distinct, since
// transformed is cleared before bytes is read.
HRESULT QORTransformPlqBufferForPart(const std::vector<std::uint8_t>& bytes, std::uint32_t& settings,
                                     std::vector<std::uint8_t>& transformed) {
  transformed.clear();
  QORRep_var root;
  std::uint32_t stored = 0;
  if (FAILED(QORReadPlq(bytes, root, &stored))) return E_FAIL;
  if (stored == settings) return S_OK;
  // The writer uses the current version, so a version 1 buffer comes out in the newer layout.
  return QORWritePlq(root.Get(), settings, transformed);
}

// Writes the visible nodes as nested groups and returns 0 on success, 1 on failure. A flag of 1
// replaces the file's content, any other value appends to it.
int QORWriteVrml(const QORList<QORRep*>& representations, const QORViewer* viewer, int flag, const char* path) {
  if (!path) return 1;
  std::ofstream file(path, std::ios::binary | (flag == 1 ? std::ios::trunc : std::ios::app));
  if (!file) return 1;
  file << "#VRML V2.0 utf8\n";
  if (viewer) file << "WorldInfo { title \"" << VrmlName(viewer->GetViewName()) << "\" }\n";
  // A node is pushed twice: once to open its group, then as a closing item beneath its children.
  // The closing item is popped only after the whole subtree, and that is where the brackets are
  // written.
  struct Item {
    const QORRep* node;
    int depth;
    bool closing;
  };
  std::vector<Item> pending;
  for (int position = representations.Size(); position >= 1; --position)
    if (representations[position]) pending.push_back({representations[position], 0, false});
  while (!pending.empty()) {
    const Item item = pending.back();
    pending.pop_back();
    const std::string indent(static_cast<std::size_t>(item.depth) * 2, ' ');
    if (item.closing) {
      file << indent << "  ]\n" << indent << "}\n";
      continue;
    }
    // Hidden nodes are not part of the scene, nor is anything below them.
    if (item.node->IsHidden()) continue;
    // The id keeps nodes of equal name apart as long as their ids differ. A nameless node with id
    // 7 becomes "Node_7".
    const std::string name = VrmlName(item.node->GetName().empty() ? "Node" : item.node->GetName());
    file << indent << "DEF " << name << '_' << item.node->GetRZLId() << " Group {\n" << indent << "  children [\n";
    WriteVrmlFaceSet(file, item.node->GetTriangles(), indent + "    ");
    pending.push_back({item.node, item.depth, true});
    const auto& children = item.node->GetChildren();
    for (int position = children.Size(); position >= 1; --position)
      pending.push_back({children[position].Get(), item.depth + 1, false});
  }
  // Pushes out buffered text first, so that a failed write shows in the stream state tested next.
  file.flush();
  return file ? 0 : 1;
}
