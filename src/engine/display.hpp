// The display tree: groups, containers, pictures, sprites, shapes, text and video, with tap and touch
// listeners. Objects are shared handles; a group owns its children.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core.hpp"

namespace engine {

enum class Kind { Group, Container, Image, Sprite, Rect, Circle, Polygon, Text, Video };
enum class Phase { Began, Moved, Ended, Cancelled };

struct TapEvent {
    double x = 0, y = 0;  // content coordinates
    int numTaps = 1;
    DisplayObject* target = nullptr;
};
struct TouchEvent {
    Phase phase = Phase::Began;
    double x = 0, y = 0;            // content coordinates
    double xStart = 0, yStart = 0;  // where this finger went down
    int id = 0;                     // finger; the mouse is finger 0
    DisplayObject* target = nullptr;
};
// A listener returns true to use the event up.
using TapListener = std::function<bool(const TapEvent&)>;
using TouchListener = std::function<bool(const TouchEvent&)>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();
    virtual Kind kind() const = 0;

    // Position of the anchor point in the parent's coordinates; rotation in degrees, clockwise.
    double x = 0, y = 0;
    double anchorX = 0.5, anchorY = 0.5;  // ignored by groups, whose origin is (x, y)
    double xScale = 1, yScale = 1, rotation = 0, alpha = 1;
    double width = 0, height = 0;  // unscaled size (leaves); groups report their children's bounds
    bool isVisible = true;
    bool isHitTestable = false;  // invisible (alpha 0 or hidden) but still takes taps and touches
    BlendMode blendMode = BlendMode::Normal;
    Color fill{1, 1, 1, 1};  // tint of pictures, colour of shapes and text
    Color stroke{0, 0, 0, 0};
    double strokeWidth = 0;
    std::string id;
    Fields fields;

    Group* parent() const { return parent_; }
    bool isRemoved() const { return removed_; }
    // Removes the object and its children from the tree: listeners, touch focus, transitions (without
    // their completion) and the object's scope end. The handle stays valid to read.
    void removeSelf();
    void toFront();
    void toBack();

    Bounds contentBounds() const;
    Point localToContent(Point p) const;
    Point contentToLocal(Point p) const;
    // The object's own box in its local coordinates (before its transform), anchor applied.
    virtual Bounds localBox() const;
    // Whether the point (content coordinates) lies on the object's real shape and inside every clip.
    virtual bool hits(Point content) const;
    // Whether the point (local coordinates) lies on the object's own shape.
    virtual bool containsLocal(Point local) const;

    // `name` is the handler's name (a move, an object handler, a button): tests and play scripts find
    // hot spots by it.
    ListenerId onTap(TapListener listener, std::string name = {});
    ListenerId onTouch(TouchListener listener, std::string name = {});
    void removeListener(ListenerId id);
    void removeAllListeners();
    bool hasTapListener() const;
    bool hasTouchListener() const;
    bool hasListeners() const { return !listeners_.empty(); }
    std::vector<std::string> listenerNames() const;
    bool dispatchTap(const TapEvent& e);      // calls this object's tap listeners in order
    bool dispatchTouch(const TouchEvent& e);  // calls this object's touch listeners in order

    // Ends when the object is removed.
    const Scope& scope() const { return scope_; }
    // The object counts as shown: not removed, visible with alpha > 0 up to the stage root.
    bool isShown() const;
    // The object can take events: on the stage, itself visible or hit-testable, and no group above it
    // hidden (unless that group is hit-testable). Ignores where the finger is.
    bool canTakeEvents() const;

    // Display objects alive now, on the stage or not (a long run must come back to the same count).
    static std::size_t liveCount();

protected:
    DisplayObject();
    friend class Group;
    virtual void markRemoved();

private:
    struct Listener {
        ListenerId id;
        bool tap;
        TapListener onTap;
        TouchListener onTouch;
        std::string name;
    };
    Group* parent_ = nullptr;
    bool removed_ = false;
    std::vector<Listener> listeners_;
    Scope scope_;
};

class Group : public DisplayObject {
public:
    Kind kind() const override { return Kind::Group; }
    // Inserting an object that already has a parent moves it; re-inserting moves it to the top.
    void insert(const ObjectRef& child);
    void insert(size_t index, const ObjectRef& child);
    void remove(const ObjectRef& child);  // same as child->removeSelf()
    size_t numChildren() const { return children_.size(); }
    ObjectRef child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    const std::vector<ObjectRef>& children() const { return children_; }
    int indexOf(const DisplayObject* child) const;
    Bounds localBox() const override;  // union of the children's boxes in this group's coordinates
    bool hits(Point) const override { return false; }
    bool containsLocal(Point) const override { return false; }

protected:
    void markRemoved() override;

private:
    friend class DisplayObject;
    void detach(DisplayObject* child);
    std::vector<ObjectRef> children_;
};

// A group that clips drawing and hits to its own width x height box (anchored like a leaf).
class Container : public Group {
public:
    Kind kind() const override { return Kind::Container; }
    Bounds localBox() const override;
    bool clips(Point content) const;  // true when the point lies inside the clip box
    Bounds clipBox() const;           // the clip box in the container's own coordinates
};

// A sheet of frames cut from one picture.
struct ImageSheet {
    struct Frame {
        double x = 0, y = 0, width = 0, height = 0;
    };
    std::string file;
    Dir dir = Dir::Resources;
    std::vector<Frame> frames;
    Size sheetSize;
    bool placeholder = false;  // the picture is missing and drawn as a labelled frame
};
using SheetRef = Ref<ImageSheet>;
// Uniform frames of frameWidth x frameHeight, left to right and top to bottom; nullptr when the
// picture is missing (unless placeholder art is on).
SheetRef newImageSheet(const std::string& file, double frameWidth, double frameHeight, int count,
                       Dir dir = Dir::Resources);
SheetRef newImageSheet(const std::string& file, std::vector<ImageSheet::Frame> frames,
                       Dir dir = Dir::Resources);

class Image : public DisplayObject {
public:
    Kind kind() const override { return Kind::Image; }
    std::string file;
    Dir dir = Dir::Resources;
    SheetRef sheet;  // set when the picture is a frame of a sheet
    int frame = 0;   // 1-based frame of the sheet
    Size naturalSize;
    bool placeholder = false;
};

struct SpriteSequence {
    std::string name;
    int start = 1;            // first frame (1-based) when `frames` is empty
    int count = 1;            // number of frames from `start`
    std::vector<int> frames;  // explicit frame list (1-based), overrides start/count
    double time = 1000;       // ms for one pass through the sequence
    int loopCount = 0;        // 0: forever
};
struct SpriteEvent {
    enum class Phase { Began, Next, Loop, Ended } phase;
    DisplayObject* target = nullptr;
};
// Frames advance with virtual time; the ended event fires at its exact time.
class Sprite : public DisplayObject {
public:
    Kind kind() const override { return Kind::Sprite; }
    SheetRef sheet;
    std::vector<SpriteSequence> sequences;
    void play();
    void pause();
    void setSequence(const std::string& name);
    void setFrame(int frameIndex);  // index within the current sequence, 1-based
    int frame() const;              // index within the current sequence, 1-based
    int sheetFrame() const;         // the sheet frame (1-based) showing now
    bool isPlaying() const;
    const std::string& sequence() const { return sequence_; }
    ListenerId onSprite(std::function<void(const SpriteEvent&)> listener);

protected:
    void markRemoved() override;

private:
    const SpriteSequence* current() const;
    int frameCount() const;
    double elapsed() const;  // ms into the sequence (all passes), now
    void armEnd();
    void emit(SpriteEvent::Phase phase);
    std::string sequence_;
    bool playing_ = false;
    double startedAt_ = 0;       // virtual time of the last play (or setFrame while playing)
    double elapsedAtStart_ = 0;  // position in the sequence at that time
    TimerId endTimer_ = 0;
    std::vector<std::pair<ListenerId, std::function<void(const SpriteEvent&)>>> spriteListeners_;
};

class Rect : public DisplayObject {
public:
    Kind kind() const override { return Kind::Rect; }
};
class Circle : public DisplayObject {
public:
    Kind kind() const override { return Kind::Circle; }
    double radius = 0;
    bool containsLocal(Point local) const override;
};
// Vertices relative to the polygon's own bounding box; the box is anchored at (x, y) like any leaf.
class Polygon : public DisplayObject {
public:
    Kind kind() const override { return Kind::Polygon; }
    std::vector<Point> vertices;  // local coordinates, anchor applied (centre of the box at 0,0 for 0.5)
    bool containsLocal(Point local) const override;
};

enum class Align { Left, Center, Right };
struct TextOptions {
    std::string text;
    double x = 0, y = 0;
    double width = 0;  // wrap width; 0 = one line
    std::string font;  // a font name from the asset folder; empty = the default font
    double fontSize = 16;
    Align align = Align::Left;
};
using TextMeasure = std::function<Size(const TextOptions&)>;
// Margins a fitted text keeps from the edges of its room, in ems of the size it was asked for, and
// the smallest share of that size it is drawn at.
inline constexpr double kFitMarginX = 0.25, kFitMarginY = 0.1, kSmallestFit = 0.4;
// The options that make the text fit a box of maxWidth x maxHeight: a wrap width no wider than the
// box, then the largest font size (down to kSmallestFit of the one asked for) at which the measured
// text fits; a text that does not fit even then is cut (cutToFit). `size` receives the measured size.
TextOptions fitText(TextOptions options, double maxWidth, double maxHeight, const TextMeasure& measure,
                    Size& size);
// The text cut at its end, with "…", to its longest start that fits maxWidth x maxHeight as measured
// at its size (just "…" when none does). `size` receives the measured size.
TextOptions cutToFit(TextOptions options, double maxWidth, double maxHeight, const TextMeasure& measure,
                     Size& size);
// The lines the text is drawn in, each as drawn (see engine/line_breaks.hpp).
std::vector<std::string> drawnLines(const TextOptions& options);

class Text : public DisplayObject {
public:
    Kind kind() const override { return Kind::Text; }
    void setText(const std::string& text);  // re-measures width and height (and fits its room again)
    // Keeps the text inside `room` (the parent's coordinates) and, unless it scrolls through a clip,
    // on the stage, margins included: a text that would reach past either is drawn smaller around its
    // anchor, so a longer translation, or a font wider than the one a layout was made for, stays on
    // the screen and in its frame. Place the text (position, anchor, scale) first; later texts fit the
    // same room, starting again from the size asked for.
    void keepWithin(const Bounds& room, bool onStage = true);
    const std::string& text() const { return requested_.text; }  // as set
    const TextOptions& options() const { return options_; }      // as drawn: fitted, maybe cut
    std::vector<std::string> lines() const { return drawnLines(options_); }
    double requestedFontSize() const { return requested_.fontSize; }

private:
    friend Ref<Text> newText(const GroupRef&, const TextOptions&);
    void fit();
    TextOptions requested_;  // as made: the size and wrap width asked for
    TextOptions options_;
    std::optional<Bounds> room_;
    bool onStage_ = true;
};

struct VideoEvent {
    enum class Phase { Ready, Ended, Error } phase;
    int code = 0;
    std::string message;
};
// Plays a film's picture only; its soundtrack is a separate audio stream.
class Video : public DisplayObject {
public:
    Kind kind() const override { return Kind::Video; }
    void load(const std::string& file, Dir dir = Dir::Resources);
    void play();
    void pause();
    void seek(double seconds);
    const std::string& file() const { return file_; }
    bool isPlaying() const { return playing_; }
    // The listener belongs to the video: it ends when the video is removed.
    void onVideo(std::function<void(const VideoEvent&)> listener);
    void deliver(const VideoEvent& e);  // used by the backends

protected:
    void markRemoved() override;

private:
    std::string file_;
    Dir dir_ = Dir::Resources;
    bool playing_ = false;
    bool started_ = false;  // the backend was asked to start it
    std::vector<std::function<void(const VideoEvent&)>> videoListeners_;
};

// Factories. A null parent means the stage root. Positions are content coordinates of the parent.
GroupRef newGroup(const GroupRef& parent = nullptr);
Ref<Container> newContainer(const GroupRef& parent, double width, double height);
// nullptr (and a console line) when the picture is missing or does not decode, unless placeholder art is on.
Ref<Image> newImage(const GroupRef& parent, const std::string& file, Dir dir = Dir::Resources);
Ref<Image> newImageRect(const GroupRef& parent, const std::string& file, double width, double height,
                        Dir dir = Dir::Resources);
Ref<Image> newImageFromSheet(const GroupRef& parent, const SheetRef& sheet, int frame, double width = 0,
                             double height = 0);
Ref<Sprite> newSprite(const GroupRef& parent, const SheetRef& sheet, std::vector<SpriteSequence> sequences);
Ref<Rect> newRect(const GroupRef& parent, double x, double y, double width, double height);
Ref<Circle> newCircle(const GroupRef& parent, double x, double y, double radius);
Ref<Polygon> newPolygon(const GroupRef& parent, double x, double y, std::vector<Point> vertices);
Ref<Text> newText(const GroupRef& parent, const TextOptions& options);
Ref<Video> newVideo(const GroupRef& parent, double x, double y, double width, double height);

// Called with the name of every named listener just before it runs (for the play-script runner, which
// checks that a tap reached the handler it meant); empty: nobody listens. Returns the previous one.
using ListenerWatch = std::function<void(const std::string& name)>;
ListenerWatch watchListenerCalls(ListenerWatch watch);

// Capture of a group's on-screen part to a JPEG file; false when it fails.
bool captureToFile(const ObjectRef& object, const std::string& file, Dir dir, int quality);

// The stage: the root of the tree, the content size, and input dispatch.
class Stage {
public:
    GroupRef root() const { return root_; }
    double contentWidth() const { return contentWidth_; }
    double contentHeight() const { return contentHeight_; }
    Bounds area() const { return {0, 0, contentWidth_, contentHeight_}; }
    void setContentSize(double width, double height);

    // Everything under the point that can take events, topmost first (hit list taken before dispatch).
    std::vector<ObjectRef> hitList(Point content) const;
    // Delivered by the backends (the mouse is finger 0). Taps are synthesised after short touches.
    // While an alert is open the stage takes no input.
    void touch(int id, Phase phase, double x, double y);
    // A tap delivered at once to the hit list (no touch events).
    void tap(double x, double y);
    void setFocus(const ObjectRef& object, int id);  // nullptr releases the finger
    ObjectRef focus(int id) const;
    void setMultitouch(bool on);
    bool multitouch() const { return multitouch_; }
    // Every object that can take events (canTakeEvents) with a listener of that handler's name,
    // topmost first.
    std::vector<ObjectRef> findByHandler(const std::string& name) const;
    size_t fingersDown() const { return fingers_.size(); }
    // A new empty root of the given content size; no fingers, multitouch off.
    void reset(double width, double height);
    void dropFocus(const DisplayObject* object);  // used when an object is removed

    static constexpr double kTapMaxMove = 10;  // content units the finger may move and still tap
    static constexpr double kTapMaxMs = 600;   // how long the finger may stay down and still tap

    Stage();

private:
    GroupRef root_;
    double contentWidth_ = 800, contentHeight_ = 500;
    bool multitouch_ = false;
    struct Finger {
        ObjectRef focus;
        double xStart = 0, yStart = 0, downAt = 0;
        bool moved = false;
    };
    std::map<int, Finger> fingers_;
};
Stage& stage();

}  // namespace engine
