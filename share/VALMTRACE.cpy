      * The paragraph that every path/trace statement performs: it
      * displays the trace number and the label of the point passed.
      * Copy it as a sentence of its own in the PROCEDURE DIVISION,
      * outside every procedure: COPY VALMTRACE.
       VALMOND-TRACE.
           DISPLAY 'TRACE ' VALMOND-NUMBER ' '
               FUNCTION TRIM (VALMOND-LABEL)
      * STRING fills only as far as its text goes: clear the area so
      * that a short label does not show the end of a longer one.
           MOVE SPACES TO VALMOND-PARAM.
