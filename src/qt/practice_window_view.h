#pragma once
// The view of the practice window.

#include "qt/window_host.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace wendra {
class WordTest;
enum class TestFocus;
} // namespace wendra

namespace wendra::qt {

class PictureBox;

class WordTestView : public ModelView {
public:
    WordTestView(WordTest& model, QtWindowHost& host);
    void Sync() override;

    QGroupBox* Frame1;
    QRadioButton* SDict;
    QRadioButton* SPrac;
    QPushButton* SelPra;
    QLabel* SourceL;
    QLabel* Source;
    QLabel* VanafWoord;
    QLineEdit* VWoord;
    QLabel* TotEnMetWoord;
    QLineEdit* TMWoord;
    QLabel* Label2;
    QLabel* CurrWord;
    QCheckBox* RandomWord;
    QRadioButton* AllWords;
    QRadioButton* ErrWords;
    QPushButton* WisFouten;
    QPushButton* InitPoint;
    QCheckBox* EspDispEnab;   // with the caption of TxtEspVis
    QCheckBox* VTaalDispEnab; // with the caption of VTaal
    QCheckBox* VTaalReq;      // with the caption of LReq
    QCheckBox* AutoCorrect;
    PictureBox* EDisp;
    PictureBox* VTaalDisp;
    PictureBox* AnsPict;
    QLabel* Label3;
    QLabel* WType;
    QLabel* WAantal;
    QLabel* VWords;
    QLabel* FoutLab;
    QLabel* AantalFouten;
    QLabel* ScoringsPerc;
    QLabel* ScoreVeld;
    QPushButton* NewWord;
    QPushButton* BreakGen;
    QPushButton* SluitTestForm;
    QTimer* Timer1;

    // A key typed while the answer box has the focus: the window sees it first.
    void HandleKey(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void MakeQuestionBoxes(WordTest& model, int twips);
    void MirrorFocus();
    WordTest& test_;
    TestFocus mirroredFocus_;
};

} // namespace wendra::qt
