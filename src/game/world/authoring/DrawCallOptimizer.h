#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/ObjectList.h"
#include "engine/core/Template.h"
#include "engine/render/Handles.h"

namespace ruvo {

/// Merges the meshes of a list of objects into one new object with one texture atlas. The sources stay as they are.
class DrawCallOptimizer : public Component {
public:
    static constexpr int MAX_VERTEX_COUNT = 650000000;

    /// How much of the atlas's width and height a texture takes.
    struct TextureInfo {
        float scaleX = 0, scaleY = 0;

        /// Cells along a side of the atlas that was made last.
        static int& AtlasGridSize();
    };

    /// What the result is made from; may be empty.
    Template EmptyCombinedPrefab;

    void Initialize(const ObjectList& t, const std::string& n, MaterialPtr mat, Object* p) {
        Do(t, n, std::move(mat), p);
    }
    /// The result is named `n`, is drawn with `mat`, whose main texture becomes the atlas, and hangs under `p`.
    Object& Do(const ObjectList& t, const std::string& n, MaterialPtr mat, Object* p);

    /// Copies the first `size` entries, through `action` if there is one, as far as both lists reach.
    template <class T>
    static void Copy(const std::vector<T>* source, std::vector<T>* dest, int destStart, int size,
                     const std::type_identity_t<std::function<T(const T&)>>& action = {}) {
        if (!source || !dest) return Log::Error("Null reference sent ot Copy<T> function.");
        for (int i = 0; i < Min(size, Count(*source)) && InRange(*dest, destStart + i); ++i) {
            (*dest)[destStart + i] = action ? action((*source)[i]) : (*source)[i];
        }
    }
};

/// Hands the objects inside a sphere to the optimizer on its object.
class DrawCallOptimizerHelper : public Component {
public:
    bool isStart = false; ///< runs once, in the next frame
    bool needChildren = false;
    Ref<DrawCallOptimizer> drawCall;
    float radius = 99;
    LayerMask layer = 0;
    std::string Name;
    MaterialPtr mat;
    Ref<Object> parent;

    void Initialize(bool c, const std::string& n, MaterialPtr material, Object* p, float r);
    void SetToFalse() { isStart = false; }

    void OnCreate() override { drawCall = Owner().Get<DrawCallOptimizer>(); }
    void OnFrame() override;
};

/// Lays a grid of helpers over an area and starts them all.
class DrawCallOptimizerMother : public Component {
public:
    bool isStart = false;
    bool isChildern = false;
    bool turnToFalse = false; ///< with `isStart`, it only stops the helpers
    bool isClear = false;
    float radius = 0; ///< half a cell
    LayerMask layer = 0;
    std::string Name;
    MaterialPtr mat;
    Ref<Object> parent;
    int childCount = 20;  ///< cells in a row, along z
    int parentCount = 20; ///< rows, along x
    Vec3 childPos, parentPos;
    Template prefab; ///< a cell: a box collider and a helper
    Template prefabParent;
    std::vector<Ref<DrawCallOptimizerHelper>> list;
    ObjectList parentList;

    void SetToFalse();
    void OnFrame() override;

private:
    void Clear();
    void AddRow(int index);
};

} // namespace ruvo
