#pragma once
// Where inserted features go, and whether they may go there.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/TreeEditing/QORZviDestination.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/QORZvrServices/QORZviMovableContent.h"

/// Decides whether the father that a destination designates may aggregate a list of objects there, with one
/// diagnosis text of the insertion catalog when it refuses; finds a destination that accepts the objects by
/// climbing from the part's current feature through the enclosing sets, and in its find-or-create form makes a
/// new geometrical set, ordered geometrical set or body when none does. It holds nothing: callers make one
/// around each call.
class QORZvrDestinationManager : public QORBaseUnknown {
  QOR_CLASS(QORZvrDestinationManager);

 public:
  QORZvrDestinationManager() = default;
  QORZvrDestinationManager(const QORZvrDestinationManager&) = delete;
  QORZvrDestinationManager& operator=(const QORZvrDestinationManager&) = delete;

  /// Completes `in` into `out`: no object gives the part's current feature; no positioning gives inside a
  /// set (or the set a feature hides), else after the object. E_FAIL, `out` untouched, when there is no object.
  HRESULT InitializeDestination(const QORISpecObject_var& part, const QORZviDestination& in, QORZviDestination& out);
  /// S_OK when the destination's father may hold the objects there; E_FAIL otherwise, with `diagnosis`
  /// overwritten only for a refusal that has a catalog key.
  HRESULT CanBeAggregated(const QORListValQORBaseUnknown_var& objects, const QORZviDestination& destination,
                          QORUnicodeString& diagnosis);
  HRESULT CanBeAggregated(const QORListValQORBaseUnknown_var& objects, const QORZviDestination& destination);
  /// Searches from `destination` (completed first) up through the federating objects for a destination that
  /// accepts the objects: S_OK with it in `destination`, E_FAIL with the last one tried, E_INVALIDARG for an
  /// empty list.
  HRESULT FindDestination(const QORListValQORBaseUnknown_var& objects, QORZviDestination& destination);
  /// As FindDestination, and when nothing accepts the objects, a new set or body by their kind: S_OK for an
  /// existing destination, S_FALSE for a new one, E_FAIL (the new set or body deleted again), E_INVALIDARG.
  HRESULT FindOrCreateDestination(const QORListValQORBaseUnknown_var& objects, QORZviDestination& destination);
  /// The forms on a movable content take its list and its destination from it, and answer its error when
  /// either cannot be read; with `store`, a destination found is written back into the content.
  HRESULT CanBeAggregated(const QORZviMovableContent& content);
  HRESULT CanBeAggregated(const QORZviMovableContent& content, QORUnicodeString& diagnosis);
  HRESULT FindDestination(QORZviMovableContent& content, QORZviDestination& destination, unsigned char store);
  HRESULT FindOrCreateDestination(QORZviMovableContent& content, QORZviDestination& destination, unsigned char store);
  HRESULT Aggregate(const QORZviMovableContent& content);
  HRESULT Aggregate(const QORBaseUnknown_var& object, const QORZviDestination& destination);
  HRESULT Aggregate(const QORListValQORBaseUnknown_var& objects, const QORZviDestination& destination);

  /// The feature container of a feature, or the container of another object; empty when none.
  static QORBaseUnknown_var GetContainer(const QORBaseUnknown_var& object);
  /// The part of the object's container; empty when the container is no part container.
  static QORISpecObject_var GetPart(const QORBaseUnknown_var& object);
  /// The last set directly under the part that is a public surface set; empty when none.
  QORISpecObject_var GetLastSurfacicSet(const QORISpecObject_var& part);
  /// The last public geometrical or ordered geometrical set directly under the part; empty when none.
  QORISpecObject_var GetLastSurfacicSetForVolume(const QORISpecObject_var& part);
  /// S_OK with the set in `set` when the object keeps a set of its own.
  static HRESULT HidesASet(const QORBaseUnknown_var& object, QORBaseUnknown_var& set);
  /// Removes a feature made here, with what its container's removal boundary takes along.
  HRESULT DeleteElement(QORISpecObject_var& feature);

 private:
  enum class Kind { Wireframe, Volume, Solid, Other };
  static Kind Classify(const QORBaseUnknown_var& object);
  HRESULT CheckFirstSolid(const QORBaseUnknown_var& object, bool datum, bool nonStarter,
                          const QORISpecObject_var& father, QORZviPositioning positioning, int place,
                          QORUnicodeString& diagnosis);
  HRESULT CheckPlugChain(const QORListValQORBaseUnknown_var& objects, const QORISpecObject_var& father,
                         QORZviPositioning positioning, int place, QORUnicodeString& diagnosis);
  /// The destination of the search's next step above a refused candidate; false when none is left.
  bool ClimbFrom(const QORZviDestination& refused, QORZviDestination& next);
  /// S_OK with the destination that the search finds from `destination`, or else with (set, inside) when
  /// the set exists and accepts the objects; E_FAIL, `destination` untouched, otherwise.
  HRESULT FindOrTakeSet(const QORListValQORBaseUnknown_var& objects, const QORBaseUnknown_var& set,
                        QORZviDestination& destination);
  /// Accepts (set, inside) for the objects, or deletes the set: S_FALSE with the destination, or E_FAIL.
  HRESULT AcceptNewSet(const QORListValQORBaseUnknown_var& objects, QORISpecObject_var set,
                       QORZviDestination& destination);
  HRESULT ForWireframe(const QORListValQORBaseUnknown_var& objects, const QORISpecObject_var& part,
                       QORZviDestination& destination);
  HRESULT ForVolume(const QORListValQORBaseUnknown_var& objects, const QORISpecObject_var& part,
                    QORZviDestination& destination);
  HRESULT ForSolid(const QORListValQORBaseUnknown_var& objects, const QORISpecObject_var& part,
                   QORZviDestination& destination);
  HRESULT NewGeometricalSetUnderPart(const QORListValQORBaseUnknown_var& objects, const QORISpecObject_var& part,
                                     QORZviDestination& destination);
};
