#pragma once
// The kernel's inside: how its objects hold Open CASCADE data, and the one place that makes cells,
// domains, bodies, curves and surfaces from shapes and geometry. Seen by the kernel's sources only.

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <TopoDS_Face.hxx>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <new>
#include <optional>

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORCone.h"
#include "Host/Kernel/QORCylinder.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORRadixSort.h"
#include "Host/Kernel/QORRevolutionSurface.h"
#include "Host/Kernel/QORSphere.h"
#include "Host/Kernel/QORTabulatedCylinder.h"
#include "Host/Kernel/QORTorus.h"

class QORCurveData {
 public:
  Handle(Geom_Curve) curve;
  double first = 0;
  double last = 0;
};

class QORSurfaceData {
 public:
  Handle(Geom_Surface) surface;
  /// The parameter limits. A face's surface takes the bounds of its face when they are first asked for:
  /// bounding a face walks every edge of it, and most faces' surfaces are made only to be held.
  const QORSurLimits& Limits() const;
  void SetLimits(const QORSurLimits& limits);
  void SetLimitsOfFace(const TopoDS_Face& face);

 private:
  mutable QORSurLimits limits_;
  mutable TopoDS_Face boundedBy_;
};

/// What a domain is made of.
enum class QORDomainKind : int { Lump = 3, Shell = 2, Wire = 1, Point = 0 };

class QORTopologyData {
 public:
  /// The shape, oriented forward: a cell or a domain is one object whichever way its users hold it.
  TopoDS_Shape shape;
  bool isDomain = false;
  // A domain's kind, and its cells in stable order with the shape each is held as in the domain.
  QORDomainKind kind = QORDomainKind::Point;
  std::vector<QORCell_var> cells;
  // A cell's geometry, made on first request.
  mutable QORGeometry_var geometry;
  // A face's edges and vertices, kept once the face is part of a domain: a face that an operation leaves
  // alone comes back in its result, and its cells are not looked up again.
  mutable std::vector<QORCell_var> below;
  mutable bool belowKnown = false;
  // For a face that knows them, whether it holds anything but wires: a vertex or an edge of its own, which is a
  // connected part of a body apart from the shell or lump that holds the face.
  mutable bool holdsOthers = true;
  // The count of objects its factory had taken out (QORKernelAccess::TakenOut) when each of `below` was last found
  // to be a cell of the factory: while the count stays, every one of them still is.
  mutable std::uint64_t belowFoundAt = 0;
  // For a face that knows them, whether each of `below` is a seam of the face (1), is not (0) or was not asked
  // about yet (-1): an edge and a face that an operation leaves alone are asked again after each operation.
  mutable std::vector<signed char> belowSeams;
  // Each face of a shell or lump, or each edge of a wire, by address, with a bit for each orientation the
  // domain holds it in: for a shell or lump from the walk that gathered its cells, for any domain once its
  // cells' senses were asked. A domain's shape and cells never change, so one walk of its shape answers every
  // later question.
  mutable std::vector<std::pair<const QORCell*, unsigned char>> senses;
  mutable bool sensesKnown = false;

  QORTopologyData() = default;
  QORTopologyData(const QORTopologyData&) = delete;
  QORTopologyData& operator=(const QORTopologyData&) = delete;
  /// Lets go of the cells it lists before its shape, which holds theirs.
  ~QORTopologyData();
  /// The data lie in blocks of their own, as their cells and domains do, apart from them.
  static void* operator new(std::size_t size);
  static void operator delete(void* data, std::size_t size) noexcept;
};

/// A cell in one of a body's lists of each dimension. The body's domains hold each of its cells, and a body
/// lets go of none of its domains while it lives, so its lists add no count of their own: making and freeing
/// them writes into none of the cells.
class QORListedCell {
 public:
  QORListedCell(QORCell* cell) : cell_(cell) {}
  QORCell* Get() const { return cell_; }
  QORCell* operator->() const { return cell_; }

 private:
  QORCell* cell_;
};
using QORListedCells = std::vector<QORListedCell>;

/// A body's lists of cells of each dimension and its cells by address, as its completion makes them.
struct QORBodyLists {
  QORListedCells cells[4];
  std::vector<const QORCell*> held;
  bool made = false;
};

/// A body's neighbourhood of one kind of shape, defined beside the queries that read it.
struct QORNeighbourhood;

class QORBodyData {
 public:
  TopoDS_Shape shape;  // a compound of the domains' shapes
  std::vector<QORDomain_var> domains;
  QORListedCells cells[4];
  // The same cells, by address, for membership by binary search: one block that a body keeps as long as
  // it lives, rather than a table node per cell scattered through the heap.
  std::vector<const QORCell*> held;
  bool Holds(const QORCell* cell) const { return std::binary_search(held.begin(), held.end(), cell); }
  bool completed = false;
  // The lists and `held` were made with the body's one domain, by the wrap that ordered the domain's cells: the
  // body's completion takes them as they are rather than gathering them from its domains again.
  bool listed = false;
  // The body's faces are known sound: the operator that made it proved or checked them, and the body has
  // not changed since.
  bool knownSound = false;
  int completedLevel = -1;                // the kernel level that completed the body, -1 before
  QORHandle<QORBaseUnknown> coordSystem;  // the axis-system attribute, when the body is one
  // Neighbourhoods, made on first request: for each shape, the shapes one dimension up that hold it. Only
  // the bodies asked most recently keep theirs (QORKeepNeighbourhoods); another makes them again if asked.
  mutable std::unique_ptr<QORNeighbourhood> edgeFaces, vertexEdges, faceVolumes;

  QORBodyData() = default;
  QORBodyData(const QORBodyData&) = delete;
  QORBodyData& operator=(const QORBodyData&) = delete;
  ~QORBodyData();
  /// Drops the neighbourhoods.
  void ForgetNeighbourhoods() const;
};

/// Lets go of a shape the host held. When nothing else holds it, the kernel frees it, and the kernel clock
/// charges that to the kernel's own work: releasing a result is what any caller of the kernel does.
void QORLetGo(TopoDS_Shape& shape);
/// Destroys what a member holds, as its own destruction would, leaving it empty.
template <class Member>
void QORLetGoOf(Member& member) {
  [[maybe_unused]] const Member gone = std::move(member);
}

/// Notes that the body's neighbourhoods were asked for: the body joins the most recent ones, and the least
/// recent beyond their number forget theirs. A model keeps many bodies, each the result of one step, while
/// its naming asks the neighbourhoods of the few it is building from.
void QORKeepNeighbourhoods(const QORBodyData& body);
/// How many bodies keep their neighbourhoods at most.
constexpr std::size_t kQORBodiesKeepingNeighbourhoods = 16;
/// How many bodies keep them now.
std::size_t QORBodiesKeepingNeighbourhoods();

/// A shape's hash: the address of its shape object and, where it is moved, its location's hash, so that shapes that
/// are the same (one object in equal locations) hash alike whichever way they are turned. Most shapes are not
/// moved, and their hash reads nothing but the shape itself.
struct QORShapeHash {
  std::size_t operator()(const TopoDS_Shape& shape) const {
    std::size_t hash = reinterpret_cast<std::uintptr_t>(shape.TShape().get());
    if (!shape.Location().IsIdentity()) hash ^= static_cast<std::size_t>(shape.Location().HashCode(0x7fffffff)) << 4;
    return hash;
  }
};
struct QORShapeSame {
  bool operator()(const TopoDS_Shape& a, const TopoDS_Shape& b) const { return a.IsSame(b); }
};

/// The objects of a factory by the shape each stands on (the same shape in either orientation). The table is
/// one block of entries, probed from the shape's hash on: a factory holds every cell of every result its
/// model keeps, and a table node per cell would scatter them through the heap that the kernel works in.
template <class Object>
class QORShapeTable {
 public:
  /// The object on the shape, or null.
  Object* Find(const TopoDS_Shape& shape) const {
    if (entries_.empty()) return nullptr;
    const std::size_t hash = HashOf(shape);
    for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      const Entry& entry = entries_[at];
      if (!entry.object) return nullptr;
      if (entry.hash == hash && entry.shape.IsSame(shape)) return entry.object;
    }
  }
  /// Puts the object on a shape that has none.
  void Add(const TopoDS_Shape& shape, Object* object) {
    if (2 * (count_ + 1) > entries_.size()) Grow();
    Place({shape, object, HashOf(shape)});
    ++count_;
  }
  /// Takes the object off its shape, when it is the one there (`object` may be held as one of its bases).
  template <class Held>
  void Remove(const TopoDS_Shape& shape, const Held* object) {
    if (entries_.empty()) return;
    const std::size_t hash = HashOf(shape);
    std::size_t at = hash & Mask();
    for (;; at = (at + 1) & Mask()) {
      if (!entries_[at].object) return;
      if (entries_[at].hash == hash && entries_[at].shape.IsSame(shape)) break;
    }
    if (static_cast<const Held*>(entries_[at].object) != object) return;
    // The entries after it that their probe reached past it move back into the gap, so no probe stops early.
    for (std::size_t next = (at + 1) & Mask(); entries_[next].object; next = (next + 1) & Mask()) {
      const std::size_t home = entries_[next].hash & Mask();
      const bool between = at <= next ? (at < home && home <= next) : (at < home || home <= next);
      if (between) continue;
      entries_[at] = std::move(entries_[next]);
      at = next;
    }
    entries_[at] = Entry();
    --count_;
  }
  std::size_t Size() const { return count_; }
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const Entry& entry : entries_)
      if (entry.object) visit(entry.shape, entry.object);
  }

 private:
  struct Entry {
    TopoDS_Shape shape;
    Object* object = nullptr;
    std::size_t hash = 0;
  };
  /// The kernel's hash of the shape, its bits mixed so that the low ones that pick an entry vary.
  static std::size_t HashOf(const TopoDS_Shape& shape) {
    return static_cast<std::size_t>(QORShapeHash()(shape)) * 0x9E3779B97F4A7C15ull >> 16;
  }
  std::size_t Mask() const { return entries_.size() - 1; }
  void Place(Entry entry) {
    std::size_t at = entry.hash & Mask();
    while (entries_[at].object) at = (at + 1) & Mask();
    entries_[at] = std::move(entry);
  }
  void Grow() {
    std::vector<Entry> previous =
        std::exchange(entries_, std::vector<Entry>(std::max<std::size_t>(64, 2 * entries_.size())));
    for (Entry& entry : previous)
      if (entry.object) Place(std::move(entry));
  }

  std::vector<Entry> entries_;  // a power of two of them, at most half in use
  std::size_t count_ = 0;
};

/// The objects of a factory by tag: one block of entries probed from the tag's place on. Tags are given one after
/// the other, and the objects that one operation makes, and that go together, take consecutive tags: runs of eight
/// tags keep consecutive places, so that making or freeing them writes into few lines of the table, and the runs
/// are spread over it.
class QORTagTable {
 public:
  struct Entry {
    std::int32_t tag = 0;
    QORGeometry* object = nullptr;
  };
  /// The object of the tag, or null.
  QORGeometry* Find(std::int32_t tag) const {
    if (entries_.empty()) return nullptr;
    for (std::size_t at = Home(tag) & Mask();; at = (at + 1) & Mask()) {
      const Entry& entry = entries_[at];
      if (!entry.object) return nullptr;
      if (entry.tag == tag) return entry.object;
    }
  }
  /// Puts the object on a tag that has none.
  void Add(std::int32_t tag, QORGeometry* object) {
    if (2 * (count_ + 1) > entries_.size()) Grow();
    Place({tag, object});
    ++count_;
  }
  /// Takes the object off its tag, when it is the one there.
  void Remove(std::int32_t tag, const QORGeometry* object) {
    if (entries_.empty()) return;
    std::size_t at = Home(tag) & Mask();
    for (;; at = (at + 1) & Mask()) {
      if (!entries_[at].object) return;
      if (entries_[at].tag == tag) break;
    }
    if (entries_[at].object != object) return;
    // The entries after it that their probe reached past it move back into the gap, so no probe stops early.
    for (std::size_t next = (at + 1) & Mask(); entries_[next].object; next = (next + 1) & Mask()) {
      const std::size_t home = Home(entries_[next].tag) & Mask();
      const bool between = at <= next ? (at < home && home <= next) : (at < home || home <= next);
      if (between) continue;
      entries_[at] = entries_[next];
      at = next;
    }
    entries_[at] = Entry();
    --count_;
  }
  std::size_t Size() const { return count_; }

  /// The entries held, in no order.
  class Iterator {
   public:
    Iterator(const Entry* at, const Entry* end) : at_(at), end_(end) { Skip(); }
    const Entry& operator*() const { return *at_; }
    Iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    bool operator!=(const Iterator& other) const { return at_ != other.at_; }

   private:
    void Skip() {
      while (at_ != end_ && !at_->object) ++at_;
    }
    const Entry* at_;
    const Entry* end_;
  };
  Iterator begin() const { return {entries_.data(), entries_.data() + entries_.size()}; }
  Iterator end() const { return {entries_.data() + entries_.size(), entries_.data() + entries_.size()}; }

 private:
  /// The tag's place before the mask: its run of eight spread by the run's number, its place in the run kept.
  static std::size_t Home(std::int32_t tag) {
    const auto key = static_cast<std::uint32_t>(tag);
    return static_cast<std::size_t>((std::uint64_t(key >> 3) * 0x9E3779B97F4A7C15ull) >> 24) << 3 | (key & 7);
  }
  std::size_t Mask() const { return entries_.size() - 1; }
  void Place(Entry entry) {
    std::size_t at = Home(entry.tag) & Mask();
    while (entries_[at].object) at = (at + 1) & Mask();
    entries_[at] = entry;
  }
  void Grow() {
    std::vector<Entry> previous =
        std::exchange(entries_, std::vector<Entry>(std::max<std::size_t>(64, 2 * entries_.size())));
    for (const Entry& entry : previous)
      if (entry.object) Place(entry);
  }

  std::vector<Entry> entries_;  // a power of two of them, at most half in use
  std::size_t count_ = 0;
};

struct QORGeoFactory::Registry {
  QORTagTable byTag;
  QORShapeTable<QORCell> cells;
  QORShapeTable<QORDomain> domains;
  // How many objects the factory has taken out (QORGeoFactory::Remove): a cell leaves it no other way while it lives.
  std::uint64_t takenOut = 0;
};

class QORKernelAccess {
 public:
  /// The cell of the shape in the factory, made when there is none. Degenerate edges have no cell (null).
  static QORCell_var CellOf(QORGeoFactory* factory, const TopoDS_Shape& shape, std::int32_t tag = 0);
  /// The cell of the shape when the factory has one, without making it.
  static QORCell* FindCell(const QORGeoFactory* factory, const TopoDS_Shape& shape);
  /// How many objects the factory has taken out so far.
  static std::uint64_t TakenOut(const QORGeoFactory* factory) { return factory->registry_->takenOut; }
  /// The domain of the shape, made when there is none. A new domain's cells that `like`, the cells of an earlier
  /// domain in order of tag, holds too are taken in its order (see QOROrderLike); `like` changes no list.
  /// When `lists` is given and the domain is new, the wrap also makes in it the lists of a body of this domain
  /// alone, whose `likeBody`, when given, is a completed body of the same factory (see BodyOfDomains).
  /// `holdsOthers`, when given, tells whether the shape of a new domain holds anything beside its shells, their
  /// faces and their wires, which are connected parts of their own (see BodyOf); it is true of a domain found.
  static QORDomain_var DomainOf(QORGeoFactory* factory, const TopoDS_Shape& shape, QORDomainKind kind,
                                std::int32_t tag = 0, const std::vector<QORCell_var>* like = nullptr,
                                QORBodyLists* lists = nullptr, const QORBody* likeBody = nullptr,
                                bool* holdsOthers = nullptr);
  /// A completed body made of the shape's connected parts. `like`, when given, is a body of the same factory
  /// whose cells the result mostly keeps, an operand of the operation that made the shape: the result's lists
  /// take the cells they share with its lists in their order, and are the same whatever `like` is.
  static QORBody_var BodyOf(QORGeoFactory* factory, const TopoDS_Shape& shape, const QORBody* like = nullptr);
  /// A body of the given domains, completed; `like` as for BodyOf. `lists`, when made, are the body's lists, made
  /// with its one domain for the same `like` (see DomainOf), which the body takes. A body of several domains makes
  /// its lists from theirs, each in order of tag already, by merging them.
  static QORBody_var BodyOfDomains(QORGeoFactory* factory, const std::vector<QORDomain_var>& domains,
                                   std::int32_t tag = 0, const QORBody* like = nullptr, QORBodyLists* lists = nullptr);
  /// Two marks for one gathering of cells, never given before: the first for a cell it met, the second for a
  /// cell it took from a list it is ordered like.
  static std::uint64_t NewMarks();
  /// The mark of the last gathering that met the cell or domain.
  static std::uint64_t& MarkOf(const QORTopology* topology) { return topology->mark_; }
  static QORCurve_var CurveOf(QORGeoFactory* factory, const Handle(Geom_Curve) & curve, double first, double last);
  static QORSurface_var SurfaceOf(QORGeoFactory* factory, const Handle(Geom_Surface) & surface,
                                  const QORSurLimits& limits);
  /// The surface of a face, limited by the face's parameter bounds.
  static QORSurface_var SurfaceOf(QORGeoFactory* factory, const Handle(Geom_Surface) & surface,
                                  const TopoDS_Face& face);
  static void Forget(QORTopology* topology);
  /// Takes the object out of its factory's tables. An object's destruction runs it with no guarded call
  /// around it: nothing it does can fail, and no failure could leave a destructor anyway.
  static void Unregister(QORGeoFactory* factory, QORGeometry* object);

  static const TopoDS_Shape& ShapeOf(const QORTopology* topology) { return topology->data_->shape; }
  static QORBodyData& DataOf(QORBody* body) { return *body->data_; }
  static const QORBodyData& DataOf(const QORBody* body) {
    body->EnsureCompleted();
    return *body->data_;
  }
  static QORTopologyData& DataOf(QORTopology* topology) { return *topology->data_; }
  static QORCurveData& DataOf(const QORCurve* curve) { return *curve->data_; }
  static QORSurfaceData& DataOf(const QORSurface* surface) { return *surface->data_; }

 private:
  static QORSurface_var SurfaceOfData(QORGeoFactory* factory, std::unique_ptr<QORSurfaceData> data);
};

/// The working memory of wrapping a result into cells, kept on its thread from one wrap to the next: a wrap takes
/// what its walk and its orderings need from it, a step further each time, and gives all of it back at once when
/// it is done, rather than taking fresh blocks from the heap at each wrap and giving them back one by one. A wrap
/// that needs more than the room holds takes blocks beside it; the room then makes one block of them all, so that
/// the next wrap finds room enough in one.
class QORWrapRoom final : public std::pmr::memory_resource {
 public:
  /// The room of the thread, for one user at a time; null while another holds it.
  static QORWrapRoom* Take();
  /// Gives back all that was taken, for the next user.
  void GiveBack() {
    if (blocks_.size() > 1) {
      std::size_t total = 0;
      for (const Block& block : blocks_) total += block.size;
      blocks_.clear();
      blocks_.push_back(Block::Of(total));
    }
    if (!blocks_.empty()) Open(0);
    held_ = false;
  }

 private:
  /// Every block is aligned for anything the lists of a wrap hold.
  static constexpr std::size_t kAlignment = alignof(std::max_align_t);
  static constexpr std::size_t kFirstBlock = 16 * 1024;
  struct Free {
    void operator()(std::byte* bytes) const { ::operator delete(bytes, std::align_val_t(kAlignment)); }
  };
  struct Block {
    std::unique_ptr<std::byte, Free> bytes;
    std::size_t size = 0;
    static Block Of(std::size_t size) {
      return {
          std::unique_ptr<std::byte, Free>(static_cast<std::byte*>(::operator new(size, std::align_val_t(kAlignment)))),
          size};
    }
  };

  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    const std::size_t at = (used_ + alignment - 1) & ~(alignment - 1);
    if (alignment <= kAlignment && at + bytes <= size_) {
      used_ = at + bytes;
      return start_ + at;
    }
    return Beyond(bytes, alignment);
  }
  /// Takes room from the start of a block after the one taken from, made when there is none.
  void* Beyond(std::size_t bytes, std::size_t alignment) {
    if (alignment > kAlignment) throw std::bad_alloc();
    for (std::size_t next = start_ ? current_ + 1 : 0;; ++next) {
      if (next == blocks_.size()) {
        std::size_t total = 0;
        for (const Block& block : blocks_) total += block.size;
        blocks_.push_back(Block::Of(std::max({kFirstBlock, total, bytes})));
      }
      if (bytes <= blocks_[next].size) {
        Open(next);
        used_ = bytes;
        return start_;
      }
    }
  }
  /// Takes room from the block at `index` on, from its start.
  void Open(std::size_t index) {
    current_ = index;
    start_ = blocks_[index].bytes.get();
    size_ = blocks_[index].size;
    used_ = 0;
  }
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  std::vector<Block> blocks_;
  // The block taken from, its start and size, and how much of it is taken.
  std::size_t current_ = 0;
  std::byte* start_ = nullptr;
  std::size_t size_ = 0;
  std::size_t used_ = 0;
  bool held_ = false;
};

/// The memory of one wrap or ordering: the thread's room, or, for one inside another, blocks of its own from the
/// heap. Everything that lives in it must go before it does.
class QORWrapMemory {
 public:
  QORWrapMemory() : room_(QORWrapRoom::Take()) {
    if (!room_) own_.emplace();
  }
  QORWrapMemory(const QORWrapMemory&) = delete;
  QORWrapMemory& operator=(const QORWrapMemory&) = delete;
  ~QORWrapMemory() {
    if (room_) room_->GiveBack();
  }
  std::pmr::memory_resource* Resource() { return room_ ? static_cast<std::pmr::memory_resource*>(room_) : &*own_; }

 private:
  QORWrapRoom* room_;
  std::optional<std::pmr::monotonic_buffer_resource> own_;
};

/// Calls `visit` on every cell of a completed body, in the order of GetAllCells(), with the dimension of the list
/// it comes from: its lists of each dimension, each in order of tag, merged without making the list. A list that a
/// cell taken out of its factory left out of order is read from GetAllCells itself.
template <class Visit>
void QORForEachCell(const QORBody* body, Visit&& visit) {
  const QORBodyData& data = QORKernelAccess::DataOf(body);
  // Each cell's tag is read once, into one key: its tag, order kept across the sign, above its dimension, so that
  // the least key is the lowest tag and, between equal tags, the lower dimension, as a stable sort of the lists
  // gives. Reading the keys finds whether each list is in order; the merge then reads the keys alone, not the
  // cells, which lie apart in the heap. The keys are written into room that each thread keeps for the next body.
  thread_local std::vector<std::uint64_t> spareKeys;
  std::vector<std::uint64_t> keys = std::move(spareKeys);
  std::size_t first[4], size[4];
  std::size_t count = 0;
  for (std::size_t dimension = 0; dimension < 4; ++dimension) {
    first[dimension] = count;
    size[dimension] = data.cells[dimension].size();
    count += size[dimension];
  }
  if (keys.size() < count) keys.resize(count);
  bool inOrder = true;
  for (std::size_t dimension = 0; dimension < 4; ++dimension) {
    std::uint64_t* key = keys.data() + first[dimension];
    std::uint64_t last = 0;
    for (const QORListedCell& cell : data.cells[dimension]) {
      *key = (std::uint64_t(std::uint32_t(cell->GetPersistentTag()) ^ 0x80000000u) << 2) | dimension;
      inOrder &= *key >= last;
      last = *key++;
    }
  }
  if (!inOrder) {
    spareKeys = std::move(keys);
    for (QORCell* cell : body->GetAllCells()) visit(cell, cell->GetDimension());
    return;
  }
  // A list run out holds the greatest key. The heads' order changes at almost every cell, so the least is found
  // without a branch on it.
  constexpr std::uint64_t kDone = ~std::uint64_t(0);
  std::size_t next[4] = {0, 0, 0, 0};
  std::uint64_t head[4];
  const auto readHead = [&](std::size_t dimension) {
    head[dimension] = next[dimension] < size[dimension] ? keys[first[dimension] + next[dimension]] : kDone;
  };
  for (std::size_t dimension = 0; dimension < 4; ++dimension) readHead(dimension);
  for (;;) {
    const std::uint64_t least = std::min(std::min(head[0], head[1]), std::min(head[2], head[3]));
    if (least == kDone) break;
    const auto lowest = static_cast<std::size_t>(least & 3);
    visit(data.cells[lowest][next[lowest]++].Get(), static_cast<short>(lowest));
    readHead(lowest);
  }
  spareKeys = std::move(keys);
}

/// Whether the items are in order of an unsigned key already, equal keys side by side allowed.
template <class Items, class Key>
bool QORInOrder(const Items& items, Key key) {
  return std::is_sorted(items.begin(), items.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

/// Orders distinct cells by an unsigned key, each of them marked `met` (QORKernelAccess::MarkOf) and no other cell
/// marked so, as a sort of all of them by the key would: those that `like` holds come from it, in its order, and
/// the rest, sorted, go in between. A cell may be marked `met + 1` instead, by an ordering of the same cells by
/// another key before, when the list that ordering took it from holds the same cells as `like`. A result keeps most of
/// its operand's cells, in order already in the operand's lists, so one pass over such a list orders them without
/// reading their keys, and only the cells the result does not share with it are sorted. `like` is in order of the key,
/// as a domain's list is by tag and a body's list by address (the cells a gathering marks are cells of their factory,
/// whose tags stay as they are); `cellOf` gives the cell of one of its entries. The cells taken from `like` are marked
/// `met + 1`. What the ordering keeps on the way lives in `room`.
///
/// `others`, when given, takes the cells that `like` does not hold, or, with `othersKnown`, holds them already, as an
/// ordering of the same cells like a list of the same cells as `like` gave them: the cells are not read to find them.
template <class Cell, class Allocator, class Like, class CellOf, class Key>
void QOROrderLike(std::vector<Cell*, Allocator>& cells, std::uint64_t met, const Like& like, CellOf cellOf, Key key,
                  std::pmr::memory_resource* room, std::pmr::vector<Cell*>* others = nullptr,
                  bool othersKnown = false) {
  std::pmr::vector<Cell*> kept(room);
  kept.reserve(cells.size());
  for (const auto& entry : like)
    if (Cell* cell = cellOf(entry); cell && (QORKernelAccess::MarkOf(cell) | 1) == met + 1) {
      QORKernelAccess::MarkOf(cell) = met + 1;
      kept.push_back(cell);
    }
  std::pmr::vector<Cell*> rest(room);
  if (others && othersKnown) {
    rest.assign(others->begin(), others->end());
  } else {
    rest.reserve(cells.size() - kept.size());
    for (Cell* cell : cells)
      if (QORKernelAccess::MarkOf(cell) == met) rest.push_back(cell);
    if (others) others->assign(rest.begin(), rest.end());
  }
  // The rest are mostly new cells, met in the order they were made, and so in order of tag and of address already.
  if (!QORInOrder(rest, key)) {
    std::pmr::vector<Cell*> scratch(room);
    QORRadixSort(rest, key, scratch);
  }
  // Each of the rest goes before the first kept cell of a higher key, found by a search of the kept cells after
  // the one before it: only the keys the searches meet are read.
  cells.clear();
  auto from = kept.begin();
  for (Cell* cell : rest) {
    const auto at = std::upper_bound(from, kept.end(), cell, [&](Cell* a, Cell* b) { return key(a) < key(b); });
    cells.insert(cells.end(), from, at);
    cells.push_back(cell);
    from = at;
  }
  cells.insert(cells.end(), from, kept.end());
}

/// The kernel's model size: infinite surfaces and curves are bounded by it.
inline constexpr double QORModelSize = 1e6;
