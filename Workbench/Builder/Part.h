#pragma once
// A part to model with: a part document holding a part feature, its three reference planes and its main
// body, into which sketches and shape features go in order. A test's part takes a few lines:
//
//   Workbench::Part part;
//   auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
//   auto top = part.Reference(pad.FaceAt({50, 25, 20}));
//   pad.SetLength(30);
//   part.Update();
//
// New features go at the end of the current body (the main one unless WorkIn names another), or after the
// feature given to InsertAfter. A body, set or feature that has left the part (taken out by an undo, or
// removed) is none of these while it is out: new features go at the end of the main body, and the part's next
// reference makes its references' set again.
//
// Everything a part and its handles throw is a std::exception whose what() is the whole message (see
// HostError.h): std::invalid_argument, saying why, for a use that cannot make what it asks for, and a
// HostError, which carries the host's error, for a file that cannot be opened or saved, a feature that the
// modeller cannot build or an edit that the library refuses.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILoadModeListener.h"
#include "Host/Math/QORMathLine.h"
#include "Workbench/Builder/Feature.h"
#include "Workbench/Builder/HostError.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Builder/Reference.h"
#include "Workbench/Builder/Sketch.h"

namespace Workbench {

class Part {
 public:
  /// A new part.
  Part();
  /// The part a file holds. Throws a HostError carrying the document error when the file cannot be opened,
  /// and std::invalid_argument when it holds no part.
  static Part Open(const std::string& path);
  /// A part moved from is closed to its own uses; the handles of its objects follow the part it moved to.
  Part(Part&& other) noexcept;
  Part& operator=(Part&& other) noexcept;
  ~Part();

  /// Throws a HostError carrying the document error when the file cannot be written (its folder is not
  /// there, the disk is full); the part stays open as it was.
  void Save(const std::string& path);
  /// Saves the part, closes it and opens the file again in its place: the features, sketches, references and
  /// elements held from before are found again by name, and handle what the reopened part holds. Throws as
  /// Save and Open do; a save that fails leaves the part as it was.
  void Reopen(const std::string& path);
  /// Updates the part; throws the error of the first feature that fails, as a HostError, after resolving the
  /// references again, each then carrying its error or giving cells of the part's current result (Result).
  void Update();

  /// A sketch on the reference plane of that rank: 1 xy, 2 yz, 3 zx.
  Sketch NewSketch(int referencePlane = 1);
  Sketch NewSketch(const Profile& profile, int referencePlane = 1);
  /// A sketch on a planar face, which it follows through a reference: its x axis is the world's x axis
  /// laid on the face (y for a face normal to x), and its normal points out of the material.
  Sketch NewSketch(const Element& face, const Profile& profile);
  Feature Pad(const Sketch& sketch, double length);
  Feature Pad(const Profile& profile, double length) { return Pad(NewSketch(profile), length); }
  /// A pad made from another start-up of the pad's kind, one that a library of its own declares.
  Feature Pad(const char* startUp, const Sketch& sketch, double length);
  Feature Pocket(const Sketch& sketch, double depth);
  /// A revolution about the sketch's second axis, or about `axis`.
  Feature Revolution(const Sketch& sketch, double degrees);
  Feature Revolution(const Sketch& sketch, double degrees, const QORMathLine& axis);

  /// An edge fillet of the radius, or a chamfer of the distance, on edges of the body as it stands; each edge
  /// is held by a reference of the feature's own.
  Feature Fillet(std::initializer_list<Element> edges, double radius);
  Feature Chamfer(std::initializer_list<Element> edges, double distance);
  /// A hole of the diameter and depth into a planar face, centred at (x, y) in the face's frame (that of a
  /// sketch on the face).
  Feature Hole(const Element& face, double x, double y, double diameter, double depth);

  /// A point, a line between two points, a plane through a point normal to a direction.
  Feature Point(const QORMathPoint& point);
  Feature Line(const QORMathPoint& start, const QORMathPoint& end);
  Feature Plane(const QORMathPoint& origin, const QORMathDirection& normal);
  /// A surface swept from an open sketch along the sketch's normal.
  Feature ExtrudedSurface(const Sketch& sketch, double length);
  /// The surface moved by a vector: a feature that modifies the surface it takes in.
  Feature Translate(const Feature& surface, const QORMathVector& vector);
  /// The face of a surface swept into a solid of the length along a line, from its first end to the other:
  /// a pad of the body that tells under which role it uses the surface and the line.
  Feature Extrusion(const Feature& surface, const Feature& direction, double length);

  /// A user feature, instance of a template that extrudes a surface's face along a line: it takes the surface
  /// under the role "Surface" and the line under "Direction", aggregates the extrusion it is made of (which
  /// names the faces it sweeps by the edges of the surface they come from), and gives the extrusion out as its
  /// result. It goes into the current body, outside its chain of shapes.
  Feature ExtrusionUserFeature(const Feature& surface, const Feature& direction, double length);
  /// A user feature, instance of a template that pads a sketch: it is the result of a user-feature
  /// specification that holds the pad it is made of, takes the sketch under the role "Profile" and gives the
  /// pad out as its result. It is a solid feature and goes into the current body's chain of shapes: the pad
  /// builds on the shape before it, and the shape after it takes in the pad's result.
  Feature PadUserFeature(const Sketch& sketch, double length);

  /// A new geometrical set beside the bodies; new features go into it until WorkIn names another.
  Feature NewGeometricalSet();
  /// A new body beside the main one; new features go into it until WorkIn names another.
  Feature NewBody();
  /// Throws std::invalid_argument for a body or set that is out of the part.
  void WorkIn(const Feature& body);
  void WorkIn(const QORISpecObject_var& body) { WorkIn(Feature(body)); }
  /// The body as it stands joined with, cut by or intersected with another body's result.
  enum class Operation { Union = 1, Difference = 2, Intersection = 3 };
  Feature Boolean(const Feature& body, Operation operation);

  /// A feature of a type that another application owns and the modeler's catalog declares (a sheet-metal
  /// root or pattern, a bend), appended under `father`, the current body when none is given. It has no
  /// geometry. The father's aggregation rules decide: a father that refuses it leaves it without a father.
  Feature OtherApplicationFeature(const char* type, const QORISpecObject_var& father = {});

  /// The next feature made goes right after `feature`, and the one after that after it; an empty feature
  /// puts new features at the end of the main body again.
  void InsertAfter(const Feature& feature);

  /// A reference to the element, made through the library's selection on the feature it was picked on,
  /// and resolved from then on in the main body's current result. Throws std::invalid_argument for an empty
  /// element, and while the main body holds no shape, since the reference would never resolve. An element
  /// picked before the part was reopened is picked again at its point in the reopened part.
  Workbench::Reference Reference(const Element& element) { return MakeReference(element, body_); }
  /// A reference to the element resolved from then on in the current result of the feature it was picked
  /// on: for an element outside the main body, such as the vertex of a point.
  Workbench::Reference ReferenceOnItsFeature(const Element& element) { return MakeReference(element, element.feature); }
  /// The reference of that name; empty when none.
  Workbench::Reference FindReference(const std::string& name) const;

  /// Takes a feature out of its body's chain until it is activated again, through the library's activity
  /// services: what comes after it takes in what came before it, and the body gives out the result of its
  /// last active shape. The part must be updated after either.
  void Deactivate(const Feature& feature);
  void Activate(const Feature& feature);

  /// Moves a shape feature right after another shape feature of its body, through the library's procedural
  /// view: both the body's feature list and its chain of shapes change, and the body gives out the result of
  /// its last active shape. Throws the library's refusal of the destination as a HostError; a move that puts
  /// a feature before what its sketch lies on is taken back and refused, with std::invalid_argument, with the
  /// ordering rule's message. The part must be updated after.
  void Reorder(const Feature& feature, const Feature& after);

  /// Removes a feature through the library's remove operation, with all its children when asked; the shape
  /// after a removed shape takes in the one before it, and the body then gives out the result of its last
  /// active shape. Throws std::invalid_argument with the operation's diagnoses when it refuses. The part must
  /// be updated after.
  void Remove(const Feature& feature, bool withChildren = false);

  /// The last active shape feature of the main body, whose result is the part's unless it carries an update
  /// error.
  Feature LastShape() const;
  /// The part's current result, as the library's part gives it: the result of its main body's last solid
  /// that carries no update error. After an update that stopped at a shape in error, it is what the update
  /// built before that shape, not what that shape kept from its last build, and each reference of the part
  /// gives cells of it or carries its error. Empty while nothing was built.
  QORBody_var Result() const;
  /// The feature of that name; empty when none.
  Feature Find(const std::string& name) const;
  /// The volume of the part's current result.
  double Volume() const;

  const QORDocument_var& Document() const { return document_; }
  const QORISpecObject_var& PartFeature() const { return part_; }
  const QORISpecObject_var& MainBody() const { return body_; }
  /// The body or set new features go into: the one NewBody, NewGeometricalSet or WorkIn named while it is in
  /// the part, the main body otherwise.
  const QORISpecObject_var& CurrentBody() const;

 private:
  Part(QORDocument_var document, QORISpecObject_var part);
  QORISpecObject_var Make(const char* startUp, const char* prefix);
  /// A new sketch with its axis system, outside the body.
  QORISpecObject_var MakeSketch();
  /// The number of features of the container of a type, start-ups left out. Kept per type and brought up to
  /// date from the features made since the last count; counted again when features were removed.
  int CountOf(const char* type);
  /// Puts a new feature into the main body at the insertion point, joined into the chain of shapes.
  void Place(const QORISpecObject_var& feature);
  /// A reference resolved in the result of `context`: a body's current result, or a feature's own.
  Workbench::Reference MakeReference(const Element& element, const QORISpecObject_var& context);
  /// The geometrical set that holds the part's references, made with the first of them, and again with the
  /// next one once it is out of the part.
  QORISpecObject_var ReferenceSet();
  /// The part's set of references while it is in the part; empty when none is.
  QORISpecObject_var FoundReferenceSet() const;
  /// The references of the part's set of references, in its order.
  QORListValQORISpecObject_var References() const;
  /// Resolves every reference that is out of date once more where it now resolves, after an update that
  /// stopped before them.
  void ResolveReferencesAgain();
  /// After an update that stopped at a shape in error, while the part holds the result a later shape kept
  /// from its last build: gives each reference that the shapes from the one in error to that later one take
  /// in an update error, since none resolves in what the part holds.
  void SetAsideInputsOfShapesPassedOver();
  /// Rests each reference that rests on a body itself, as one does after an update that stopped at a
  /// shape in error, on the body's output again.
  void FollowBodiesAgain();
  /// A reference to the element, held by nothing yet: a library B-rep feature of the element's kind, made by
  /// the part's factory from the element's label, resting on the feature it was picked on, or on the current
  /// result of `context` when that is a body.
  QORISpecObject_var NewReference(const Element& element, const QORISpecObject_var& context);
  QORISpecObject_var NewBRep(short dimension, const QORUnicodeString& label, const QORISpecObject_var& feature);
  /// Rests the reference on the body's output, so that it follows the body's current result.
  void FollowBody(const QORISpecObject_var& reference, const QORISpecAttribute_var& output);
  /// Gives out, as the body's output, the result of its last active shape.
  void GiveOutLastShape(const QORISpecObject_var& body);
  Feature Datum(const char* type, const char* prefix, const QORRawColldouble& coordinates);
  Feature DressUp(const char* type, const char* prefix, std::initializer_list<Element> edges, double size);
  /// A shape feature of that type, with its solid, not placed yet.
  QORISpecObject_var NewShape(const char* type, const char* prefix);
  Feature Form(const char* type, const char* prefix, const Sketch& sketch, const char* dimension, double value);
  void Close();
  /// Listens to the load mode of the part's document, so that the model checks hear of its changes.
  void WatchLoadMode();
  /// Ties the part's objects to it, so that the handles of them follow it.
  void Tie();

  QORDocument_var document_;
  QORILoadModeListener_var loadModeWatch_;
  QORISpecObject_var part_;
  QORISpecObject_var body_;
  /// The body new features go into, once named; see CurrentBody.
  QORISpecObject_var current_;
  QORISpecObject_var insertAfter_;
  QORISpecObject_var references_;
  /// A count of features of a type, with the container's last feature number and size when it was taken.
  struct Tally {
    int count = 0;
    std::int32_t lastNumber = 0;
    std::size_t size = 0;
  };
  std::map<std::string, Tally> tallies_;
  /// What the handles it hands out know of it: kept through its reopenings, let go when it closes.
  std::shared_ptr<PartTie> tie_;
};

}  // namespace Workbench
