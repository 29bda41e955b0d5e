// The themes that fill the default graphic properties of a part, and their transfer from another part. Every
// store goes through the storing rule of the version to write, so that a save for an older release keeps
// only what that release reads.

#include "Host/Documents/QORGnVersionManagement.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QORCommand.h"
#include "Host/Modeler/Colors/QORIZviDefaultGraphicProperties.h"
#include "Host/Modeler/Colors/QORZvlDefaultVisProperties.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Visualization/QORVisStandardIndexes.h"
#include "Kivaform/MF0STARTUP/QORZvrDefaultGraphicPropertiesHelper.h"

namespace {

using Theme = QORValuesForStandardTheme;

constexpr unsigned int kOpaque = 255;

// Sets the colour and nothing else. Lines, edges and points start from this, and Stroke or
// SetSymbolType adds the rest where the version keeps it.
QORVisPropertiesValues Colour(unsigned int red, unsigned int green, unsigned int blue) {
  QORVisPropertiesValues values;
  values.SetColor(red, green, blue);
  return values;
}

QORVisPropertiesValues OpaqueColour(unsigned int red, unsigned int green, unsigned int blue) {
  QORVisPropertiesValues values = Colour(red, green, blue);
  values.SetOpacity(kOpaque);
  return values;
}

// Takes its set by value and returns the changed copy, so a caller can go on using the set it
// passed. The line themes rely on this: the point starts from the same colour set without picking
// up the line's width and type.
QORVisPropertiesValues Stroke(QORVisPropertiesValues values, unsigned int width, unsigned int lineType) {
  values.SetWidth(width);
  values.SetLineType(lineType);
  return values;
}

/// Runs store steps in order and keeps the first failure; later steps are not run.
class Steps {
 public:
  // A step is any callable that returns an HRESULT. It is called at once, before Run returns, so
  // it may capture locals by reference.
  template <class Store>
  void Run(Store&& store) {
    if (FAILED(result_)) return;
    const HRESULT answer = store();
    // S_FALSE is not a failure: Result() still says S_OK and later steps still run, but AllOk()
    // turns false for good. For example, answers S_OK, S_FALSE, S_OK give Result() S_OK and
    // AllOk() false.
    if (FAILED(answer))
      result_ = answer;
    else if (answer != S_OK)
      allOk_ = false;
  }
  HRESULT Result() const { return result_; }
  bool AllOk() const { return allOk_ && result_ == S_OK; }

 private:
  HRESULT result_ = S_OK;
  bool allOk_ = true;
};

/// The wire colour's theme index of a current-generation standard.
int WireThemeIndex(Theme::Standards standard) {
  // The first standard and any value not named here take index 0.
  return standard == Theme::TekaSecondStandard ? 3 : standard == Theme::TekaThirdStandard ? 4 : 0;
}

/// Edges are thinner when the application draws them on screen.
unsigned int TekaEdgeWidth() {
  // The thin width 1 needs a main application that is neither capturing nor replaying. A capture
  // and its replay therefore get the same width as a run without an application, QORGetWeight(2).
  const bool interactive = QORApplication::MainApplication() && !QORCommand::IsCapture() && !QORCommand::IsReplay();
  return interactive ? 1 : QORGetWeight(2);
}

// Compare answers 1 when its first argument is the later release, so the label goes first. A
// target equal to the label compares as 0 and does not count as older.
bool TargetOlderThan(const QORString& target, const char* label) {
  return QORGnVersionManagement::Compare(QORString(label), target) == 1;
}

bool TargetIs(const QORString& target, std::initializer_list<const char*> labels) {
  for (const char* label : labels)
    if (QORGnVersionManagement::Compare(target, QORString(label)) == 0) return true;
  return false;
}

}  // namespace

// The common frame of the theme loaders: it empties the sets, lets the fill store its values
// through Steps, and records the standard. It does not write the stream;
// LoadStandardGraphicProperties and CopyFromPart call WriteStream once it has succeeded.
template <class Fill>
HRESULT QORZvrDefaultGraphicPropertiesHelper::Load(Standards standard, Fill&& fill) {
  // Emptied before the fill, because a theme stores just the properties it knows and values of an
  // earlier theme would otherwise remain beside them.
  EmptyAllSets();
  writingDenied_ = 1;
  // Must come before fill: the loaders' lambdas read versionToWrite_ when they run, to decide
  // which sets and properties to store.
  detectVersionStreamToWrite();
  Steps steps;
  fill(steps);
  writingDenied_ = 0;
  // A user theme is recorded only if each step answered exactly S_OK, so one S_FALSE leaves
  // standardUsed_ unassigned here although the load succeeds. The built-in themes are recorded as
  // long as no step failed.
  const bool recorded = standard == Theme::UserStandard ? steps.AllOk() : SUCCEEDED(steps.Result());
  if (recorded) standardUsed_ = standard;
  return steps.Result();
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::LoadLumoDefaultGraphicProperties() {
  return Load(Theme::LumoStandard, [&](Steps& steps) {
    // Read inside the lambda because Load detects the version just before calling it. Without
    // version 2, the theme is cut down to the three mesh sets and the line colour, which is what
    // WriteStreamV1 packs.
    const bool full = versionToWrite_ == 2;
    const auto store = [&](int type, const QORVisPropertiesValues& values, MeshObject object) {
      steps.Run([&] { return StoreStep(type, values, object); });
    };
    store(QORVPMesh, OpaqueColour(243, 254, 177), Theme::SurfaceObject);
    store(QORVPMesh, OpaqueColour(210, 210, 255), Theme::SolidObject);
    store(QORVPMesh, OpaqueColour(176, 140, 185), Theme::VolumeObject);
    if (full)
      for (const MeshObject object : {Theme::SurfaceObject, Theme::VolumeObject, Theme::SolidObject})
        store(QORVPEdge, Stroke(Colour(0, 0, 0), 2, QORGetDashed(2)), object);
    const QORVisPropertiesValues white = Colour(255, 255, 255);
    // Version 1 packs the line as one integer of colour with full opacity, so width and line type
    // are added for version 2 alone.
    store(QORVPLine, full ? Stroke(white, QORGetWeight(3), QORGetDashed(3)) : white, Theme::NoMeshObject);
    if (full) {
      // Copied from the plain white, not from the stroked line, so the point gets a colour and a
      // symbol but no width or line type.
      QORVisPropertiesValues point = white;
      point.SetSymbolType(QORGetSymbol(4));
      store(QORVPPoint, point, Theme::NoMeshObject);
    }
  });
}

// The three Teka standards share everything here except the wire colour, chosen by WireThemeIndex,
// and the standard that Load records. Line and point both use that wire colour.
HRESULT QORZvrDefaultGraphicPropertiesHelper::LoadTekaDefaultGraphicProperties(Standards standard) {
  return Load(standard, [&](Steps& steps) {
    const bool full = versionToWrite_ == 2;
    const auto store = [&](int type, const QORVisPropertiesValues& values, MeshObject object) {
      steps.Run([&] { return StoreStep(type, values, object); });
    };
    unsigned int red = 0, green = 0, blue = 0;
    QORZvlDefaultVisProperties::GetDefaultColorforSurface(red, green, blue);
    store(QORVPMesh, OpaqueColour(red, green, blue), Theme::SurfaceObject);
    QORZvlDefaultVisProperties::GetDefaultColorforSolid(red, green, blue);
    store(QORVPMesh, OpaqueColour(red, green, blue), Theme::SolidObject);
    QORZvlDefaultVisProperties::GetDefaultColorforVolume(red, green, blue);
    store(QORVPMesh, OpaqueColour(red, green, blue), Theme::VolumeObject);
    if (full)
      for (const MeshObject object : {Theme::SurfaceObject, Theme::VolumeObject, Theme::SolidObject})
        store(QORVPEdge, Stroke(Colour(0, 0, 0), TekaEdgeWidth(), QORGetDashed(2)), object);
    QORZvlDefaultVisProperties::GetDefaultColorforWire(red, green, blue, WireThemeIndex(standard));
    const QORVisPropertiesValues wire = Colour(red, green, blue);
    store(QORVPLine, full ? Stroke(wire, QORGetWeight(3), QORGetDashed(3)) : wire, Theme::NoMeshObject);
    if (full) {
      QORVisPropertiesValues point = wire;
      point.SetSymbolType(QORGetSymbol(4));
      store(QORVPPoint, point, Theme::NoMeshObject);
    }
  });
}

HRESULT QORZvrDefaultGraphicPropertiesHelper::LoadUserDefaultGraphicProperties(QORValuesForStandardTheme* values) {
  // Refused before the sets are emptied, so that the part keeps what it showed.
  if (!values) return E_FAIL;
  return Load(Theme::UserStandard, [&](Steps& steps) {
    const bool full = versionToWrite_ == 2;
    const auto take = [&](int type, MeshObject object) {
      // The read is part of the step, so after a first failure the remaining sets are not even
      // asked for. A failed read becomes the step's failure; a read that succeeds leaves the
      // answer to StoreStep, so an S_FALSE from the read itself does not stop the theme from being
      // recorded.
      steps.Run([&] {
        QORVisPropertiesValues set;
        const HRESULT read = values->GetDefaultGraphicPropertiesValue(type, set, object);
        return FAILED(read) ? read : StoreStep(type, set, object);
      });
    };
    for (const MeshObject object : {Theme::SurfaceObject, Theme::SolidObject, Theme::VolumeObject})
      take(QORVPMesh, object);
    if (full)
      for (const MeshObject object : {Theme::SurfaceObject, Theme::VolumeObject, Theme::SolidObject})
        take(QORVPEdge, object);
    take(QORVPLine, Theme::NoMeshObject);
    if (full) {
      take(QORVPPoint, Theme::NoMeshObject);
      // The user theme is the one loader that fills this set; the built-in themes leave it empty,
      // and WriteSection then writes no section for it.
      take(QORVPAsm, Theme::NoMeshObject);
    }
  });
}

// Loads a theme and then stores it. The values argument matters for the user standard alone, where
// null is refused; NoTheme loads nothing and writes the sets as they stand.
HRESULT QORZvrDefaultGraphicPropertiesHelper::LoadStandardGraphicProperties(Standards standard,
                                                                            QORValuesForStandardTheme* values) {
  HRESULT loaded = S_OK;
  switch (standard) {
    case Theme::TekaStandard:
    case Theme::TekaSecondStandard:
    case Theme::TekaThirdStandard:
      loaded = LoadTekaDefaultGraphicProperties(standard);
      break;
    case Theme::LumoStandard:
      loaded = LoadLumoDefaultGraphicProperties();
      break;
    case Theme::UserStandard:
      loaded = LoadUserDefaultGraphicProperties(values);
      break;
    case Theme::NoTheme:
      break;
    default:
      return E_INVALIDARG;
  }
  // Returning before WriteStream leaves the stored stream as it was, even though the sets in
  // memory may already have been emptied or partly filled.
  if (FAILED(loaded)) return loaded;
  return WriteStream();
}

// Writes straight into the three edge sets, without the storing rule and without touching the
// stream.
void QORZvrDefaultGraphicPropertiesHelper::SetEdgeWidths(unsigned int width) {
  for (QORVisPropertiesValues* edge : {&surfaceEdge_, &volumeEdge_, &solidEdge_}) edge->SetWidth(width);
}

// Tries the cases in order: an old target gets a fixed theme, a source using a built-in theme gets
// that theme loaded anew, and a user theme or separate values go to CopyFromPart. The source is
// first looked at after the two target tests, so a null one is accepted for an old target.
HRESULT QORZvrDefaultGraphicPropertiesHelper::TransferDefaultGraphicPropertiesFrom(QORBaseUnknown_var& source) {
  detectVersionStreamToWrite();
  const int backward = QORGnVersionManagement::GetBackwardSaveMode();
  const QORString target = QORGnVersionManagement::GetTargetedVersion();
  // Releases that keep no stream get the theme of their generation.
  if (backward == QORGnVersionManagement::Lumo && TargetOlderThan(target, "VELOXLumoR22")) {
    const HRESULT loaded = LoadStandardGraphicProperties(Theme::LumoStandard, nullptr);
    // Done after the stream has been written, so it changes the sets in memory. It is needed when
    // version 2 is not being written, since the theme then stores no edges.
    SetEdgeWidths(2);
    return loaded;
  }
  if (backward == QORGnVersionManagement::Teka && TargetOlderThan(target, "VELOXTekaR212"))
    return LoadStandardGraphicProperties(Theme::TekaThirdStandard, nullptr);

  if (!source || !As<QORIPrtPart>(source)) return E_INVALIDARG;
  const auto defaults = As<QORIZviDefaultGraphicProperties>(source);
  unsigned char valuated = 0;
  // A source without valuated defaults answers S_FALSE and leaves this part's sets and stream
  // alone.
  if (!defaults || FAILED(defaults->AreDefaultGraphicPropertiesValuated(valuated)) || !valuated) return S_FALSE;
  Standards standard = Theme::NoStandard;
  defaults->RetrieveStandardGraphicPropertiesUsed(standard);
  // A built-in theme is rebuilt from its definition for the version being written instead of being
  // copied value by value.
  if (standard != Theme::NoStandard && standard != Theme::UserStandard)
    return LoadStandardGraphicProperties(standard, nullptr);
  return CopyFromPart(*defaults, standard, backward, target);
}

// Works in two stages: the source's values are gathered into a local set of values, cut down to
// what the version keeps, and then stored either one by one or as a user theme.
HRESULT QORZvrDefaultGraphicPropertiesHelper::CopyFromPart(QORIZviDefaultGraphicProperties& source, Standards standard,
                                                           int backward, const QORString& target) {
  const bool full = versionToWrite_ == 2;
  struct Entry {
    int type;
    MeshObject object;
  };
  const Entry entries[] = {
      {QORVPMesh, Theme::SolidObject},  {QORVPMesh, Theme::SurfaceObject}, {QORVPMesh, Theme::VolumeObject},
      {QORVPEdge, Theme::SolidObject},  {QORVPEdge, Theme::SurfaceObject}, {QORVPEdge, Theme::VolumeObject},
      {QORVPLine, Theme::NoMeshObject}, {QORVPPoint, Theme::NoMeshObject}, {QORVPAsm, Theme::NoMeshObject}};
  QORValuesForStandardTheme sets;
  for (const Entry& entry : entries) {
    // Without version 2, four of the nine entries remain: the three mesh objects and the line.
    if (!full && entry.type != QORVPMesh && entry.type != QORVPLine) continue;
    QORVisPropertiesValues values;
    // A set the source cannot give is skipped and does not end the copy.
    if (FAILED(source.GetDefaultGraphicPropertiesValue(entry.type, values, entry.object))) continue;
    if (versionToWrite_ == 1 && entry.type == QORVPLine) {
      values.Reset(QORVPLineType);
      values.Reset(QORVPWidth);
    }
    sets.SetDefaultGraphicPropertiesValue(entry.type, values, entry.object);
  }

  // Values that belong to no standard go through the ordinary setter one at a time. This path does
  // not go through Load, so it does not empty the sets, raise writingDenied_ or record a standard.
  if (standard == Theme::NoStandard) {
    Steps steps;
    for (const Entry& entry : entries) {
      QORVisPropertiesValues values;
      if (FAILED(sets.GetDefaultGraphicPropertiesValue(entry.type, values, entry.object))) continue;
      steps.Run([&] { return SetDefaultGraphicPropertiesValue(entry.type, values, entry.object); });
    }
    return SUCCEEDED(steps.Result()) ? S_OK : steps.Result();
  }

  // Load runs the fill before it returns, so handing over the address of the local sets is enough.
  HRESULT result = LoadUserDefaultGraphicProperties(&sets);
  if (SUCCEEDED(result)) result = WriteStream();
  if (versionToWrite_ != 1) return result;
  // A version 1 stream has no place for edges, so their width is set in memory once the stream is
  // written.
  SetEdgeWidths(2);
  // For these four targets the point is given the line's colour. With a Lumo save to VELOXLumoR23,
  // for instance, a red line makes the point red as well; with any other version 1 target the
  // point is not touched here.
  const bool pointTakesLine =
      (backward == QORGnVersionManagement::Lumo && TargetIs(target, {"VELOXLumoR23", "VELOXLumoR24"})) ||
      (backward == QORGnVersionManagement::Teka && TargetIs(target, {"VELOXTekaR215", "VELOXTekaR216"}));
  QORVisPropertiesValues line;
  sets.GetDefaultGraphicPropertiesValue(QORVPLine, line, Theme::NoMeshObject);
  unsigned int red = 0, green = 0, blue = 0;
  // Set directly on point_ and after the write, since version 1 stores no point. A line without a
  // colour leaves the point unchanged.
  if (pointTakesLine && line.GetColor(red, green, blue) == 0) point_.SetColor(red, green, blue);
  return result;
}
