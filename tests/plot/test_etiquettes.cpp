// The plot's text labels: user texts, finished labels at the pen, selection for editing.
#include "papier.h"
#include "plot/complexe.h"
#include "etude/etat.h"

// Creating a text reserves the next index at once, and finishing it while still empty frees its
// slot but not its number. That is why the second text gets index 2 with slot 1 empty.
TEST_F(PlotTest, TexteUtilisateurVideDechargeEtIndiceSuivant)
{
    CreerTexteUtilisateur(12, 34);
    ASSERT_NE(texteEnCours, nullptr);
    Etiquette* e = texteEnCours;
    EXPECT_EQ(e->Index, 1);
    EXPECT_EQ(e->Caption(), "");
    EXPECT_EQ(e->Left(), 12); // an empty label is 0 ohms wide
    // Ohms grow upwards, so adding half the rounded height centres the label vertically on the
    // requested 34.
    EXPECT_EQ(e->Top(), 34 + vb::CInt(e->Height()) / 2);
    EXPECT_TRUE(e->Opaque());
    EXPECT_EQ(e->BackColor(), vb::RGB(192, 255, 255));
    TerminerTexte();
    EXPECT_EQ(texteEnCours, nullptr);
    EXPECT_EQ(picText[1], nullptr);
    CreerTexteUtilisateur(0, 0);
    EXPECT_EQ(texteEnCours->Index, 2);
    EXPECT_EQ(compteurTextes, 2);
}

TEST_F(PlotTest, TexteUtilisateurTermine)
{
    // Set before the text is created, so the test does not tell at which step the label takes the
    // picture's colour.
    image.ForeColor = vb::RGB(0, 0, 128);
    CreerTexteUtilisateur(-50, 20);
    texteEnCours->DefinirCaption("Zone 1");
    // Kept aside because TerminerTexte clears texteEnCours; the same object must then stay in slot
    // 1.
    Etiquette* e = texteEnCours;
    TerminerTexte();
    ASSERT_EQ(picText[1], e);
    EXPECT_FALSE(e->Opaque());
    EXPECT_EQ(e->ForeColor(), vb::RGB(0, 0, 128));
    EXPECT_EQ(e->FontName(), "Arial");
    EXPECT_TRUE(e->FontBold()); // kept from the template
    EXPECT_EQ(e->FontSize(), 8.25);
    TerminerTexte(); // no current text: nothing
    EXPECT_EQ(picText[1], e);
}

TEST_F(PlotTest, EtiquetteCentreeALaPositionDuCrayon)
{
    AjouterPointTrace(50, 0);
    // The cross leaves the pen 4 pixels right of its centre, where the label goes: at 600 ohms
    // over 400 pixels, 50 + 4 * 1.5 = 56.
    TracerCroix(dernierPoint, 0, false);
    AjouterEtiquetteCentree(50);
    Etiquette* e = picText[1];
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Caption(), "50");
    EXPECT_NEAR(e->Left(), 50 + 4 * 600.0 / 400, 1e-9);
    EXPECT_EQ(e->Top(), 0);
    EXPECT_EQ(texteEnCours, nullptr);
    EXPECT_FALSE(e->Opaque());
    EXPECT_EQ(e->cursor().shape(), Qt::IBeamCursor);
    AjouterEtiquette(QString("N1"));
    ASSERT_NE(picText[2], nullptr);
    EXPECT_EQ(picText[2]->Caption(), "N1");
    AjouterEtiquetteCentree(-100.0);
    EXPECT_EQ(picText[3]->Caption(), "-100");
}

TEST_F(PlotTest, SelectionPourEditionEtClic)
{
    int outilTexte = 0;
    int16_t clique = 0;
    picText.choisirOutilTexte = [&] { ++outilTexte; };
    picText.surClic = [&](int16_t i) { clique = i; };
    AjouterEtiquetteCentree(QString("C1"));
    Etiquette* e = picText[1];
    SelectionnerTexte(e);
    EXPECT_TRUE(e->Opaque());
    EXPECT_EQ(e->BackColor(), vb::RGB(192, 255, 255));
    EXPECT_EQ(e->ForeColor(), 0);
    EXPECT_EQ(outilTexte, 1);
    // Emitting the signal by hand stands in for a mouse click; the array must forward the label's
    // index to surClic.
    emit e->clic(e->Index);
    EXPECT_EQ(clique, 1);
}

TEST_F(PlotTest, FenetreCouranteSelonLeMode)
{
    plateforme::ZoneImage autre;
    autre.resize(200, 200);
    // Declared after its picture, so it is destroyed first, while the picture still exists.
    TableauEtiquettes picTextSuperposition(&autre);
    etiquettesDemarre = &picText;
    etiquettesSuperposition = &picTextSuperposition;
    EXPECT_EQ(TableauEtiquettesCourant(), &picText);
    modeSuperposition = -1;
    EXPECT_EQ(TableauEtiquettesCourant(), &picTextSuperposition);
    AjouterEtiquette(QString("X "));
    EXPECT_NE(picTextSuperposition[1], nullptr);
    EXPECT_EQ(picText[1], nullptr);
    // The mode is a global that outlives the test body, so it is put back.
    modeSuperposition = 0;
}

TEST_F(PlotTest, LeTableauQuiDisparaitNEstPlusLeCourant)
{
    {
        // The inner scope ends the array's life while it is still registered; its destruction must
        // null the global, or later calls would follow a dangling pointer.
        TableauEtiquettes provisoire(&image);
        etiquettesDemarre = &provisoire;
    }
    EXPECT_EQ(etiquettesDemarre, nullptr);
    EXPECT_EQ(TableauEtiquettesCourant(), &picText); // found again through zoneTrace
}

TEST_F(PlotTest, LesEtiquettesSontDesCopiesDuModele)
{
    // Slot 0 holds the hidden template. Size and weight changed on it before a label is created
    // carry over, but the font name does not come from it.
    Etiquette* modele = picText[0];
    ASSERT_NE(modele, nullptr);
    EXPECT_FALSE(modele->isVisible());
    modele->DefinirFontSize(8);
    modele->DefinirFontBold(false);
    AjouterEtiquetteCentree(QString("N2"));
    Etiquette* e = picText[1];
    EXPECT_EQ(e->FontSize(), 8);
    EXPECT_FALSE(e->FontBold());
    EXPECT_EQ(e->FontName(), "Arial"); // every label gets policeTrace
}
