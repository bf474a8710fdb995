// A paper that records the lines drawn on it (device units = millimetres), with the pen of each,
// and a screen plot picture bound as zoneTrace.
#pragma once
#include "plateforme/surface.h"
#include "plot/etat.h"
#include "plot/etiquettes.h"
#include "plot/trace.h"
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// QPen is a value type, so a later pen change leaves lines already recorded untouched.
struct TraitEnregistre {
    QLineF ligne;
    QPen crayon;
};

// Stores lines instead of painting them. QPainter announces the pen through updateState before
// handing lines to drawLines, so the last pen seen is the one that belongs to the line.
class MoteurEnregistreur : public QPaintEngine {
public:
    // With AllFeatures claimed, QPainter emulates nothing and passes coordinates as they were
    // given to it. A transform set on the painter would not show in the recorded lines.
    MoteurEnregistreur() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& etat) override
    {
        // The pen of the state is meaningful only when its dirty flag is set; otherwise the pen
        // kept from before still applies.
        if (etat.state() & QPaintEngine::DirtyPen) crayon = etat.pen();
    }
    void drawLines(const QLineF* lignes, int n) override
    {
        for (int i = 0; i < n; ++i) traits.push_back({lignes[i], crayon});
    }
    void drawLines(const QLine* lignes, int n) override
    {
        for (int i = 0; i < n; ++i) traits.push_back({QLineF(lignes[i]), crayon});
    }
    // Pure virtual in QPaintEngine, so the class needs this empty body to be instantiated.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }
    // Neither begin nor end clears this list, so lines from successive painting sessions pile up
    // in drawing order.
    std::vector<TraitEnregistre> traits;
    QPen crayon;
};

class AppareilEnregistreur : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &moteur; }
    // Mutable because the const paintEngine() has to hand out a non-const pointer to it.
    mutable MoteurEnregistreur moteur;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 300;
        case PdmHeight: return 300;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this metric by the same factor when it is read, which gives a ratio of 1.
        case PdmDevicePixelRatioScaled: return 1 * QPaintDevice::devicePixelRatioFScale();
        default: return 1;
        }
    }
};

// 300 x 300 mm, one device unit per millimetre.
class PapierEnregistreur : public plateforme::SurfaceDessin {
public:
    PapierEnregistreur() { DefinirEchelle(0, 0, 300, 300); }
    int LargeurPixels() const override { return 300; }
    int HauteurPixels() const override { return 300; }
    std::vector<TraitEnregistre>& traits() { return appareil.moteur.traits; }

protected:
    QPainter* DebutPeinture() override
    {
        // The new painter is built before the old one is released, and Qt allows one active
        // painter per device, so FinPeinture must come between two calls.
        peintre = std::make_unique<QPainter>(&appareil);
        return peintre.get();
    }
    void FinPeinture() override { peintre.reset(); }

private:
    // Declared before the painter so that it is destroyed after it; a painter must not outlive its
    // device.
    AppareilEnregistreur appareil;
    std::unique_ptr<QPainter> peintre;
};

// A 400 x 400 pixel plot picture as zoneTrace, view -300..300 ohms, with its label array.
class PlotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        image.resize(400, 400);
        image.BackColor = 0xFFFFFF;
        image.ForeColor = 0;
        image.Cls();
        zoneTrace = &image;
        // The height is negative, so values grow upwards: 300 at the top, 300 - 600 = -300 at the
        // bottom.
        DefinirVue(-300, 300, 600, -600);
    }
    // The global points into this fixture, so it is cleared before the picture is destroyed.
    void TearDown() override { zoneTrace = nullptr; }
    plateforme::ZoneImage image;
    TableauEtiquettes picText{&image};
};

// 300 x 300 mm of white paper, one pixel per millimetre.
class PapierImage : public plateforme::SurfaceDessin {
public:
    PapierImage() : image(300, 300, QImage::Format_RGB32)
    {
        // A QImage built from a size holds uninitialised pixels, so it must be filled before use.
        image.fill(Qt::white);
        DefinirEchelle(0, 0, 300, 300);
    }
    int LargeurPixels() const override { return 300; }
    int HauteurPixels() const override { return 300; }
    QImage image;

protected:
    QPainter* DebutPeinture() override
    {
        peintre = std::make_unique<QPainter>(&image);
        return peintre.get();
    }
    void FinPeinture() override { peintre.reset(); }

private:
    std::unique_ptr<QPainter> peintre;
};
