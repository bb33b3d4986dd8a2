       IDENTIFICATION DIVISION.
       PROGRAM-ID. SECTIONS.
      * Two sections hold a P-EXIT: S-THREE's PERFORM P-EXIT is ambiguous.
       PROCEDURE DIVISION.
       S-ONE SECTION.
       P-START.
           PERFORM S-TWO.
           PERFORM S-THREE.
           GO TO P-EXIT.
       P-EXIT.
           EXIT.
       S-TWO SECTION.
       P-BEGIN.
           PERFORM P-EXIT OF S-ONE.
           GO TO P-EXIT.
       P-EXIT.
           EXIT.
       S-THREE SECTION.
       P-THIRD.
           PERFORM P-EXIT.
           STOP RUN.
